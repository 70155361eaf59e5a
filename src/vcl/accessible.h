#pragma once
// What assistive technology sees of the layer's controls. Every control
// that takes the focus by Tab or a click also takes it when assistive
// technology asks for it (the set-focus action), as every control of the
// platform does. Qt's own descriptions offer no such action for combo boxes
// (only opening their list) nor for list boxes (described as tables), so
// the layer describes its combo boxes (as Qt does, with the set-focus action
// added) and its list boxes (a list of entries with the set-focus action)
// itself.

namespace vcl {

// Makes the layer's descriptions known to Qt; once is enough, more is
// harmless. Called by the controls that need them when they are made.
void InstallAccessibleInterfaces();

}  // namespace vcl
