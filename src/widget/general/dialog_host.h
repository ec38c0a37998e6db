#pragma once

class QWidget;

// The window a dialog opened from `from` belongs to. Pages live inside the
// zoom frame (a graphics scene), where a dialog parented to the page would be
// drawn into the scene instead of opening as a window; dialogs therefore
// hang on the real window that shows the scene.
QWidget* dialogHost(QWidget* from);
