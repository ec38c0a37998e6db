// The print tests' recording output, built into this program too.
#include "print/recording_print_output.cpp"
