// The till's recording output, built once more into this test program.
#include "pos_print/pos_recording_output.cpp"  // NOLINT(bugprone-suspicious-include)
