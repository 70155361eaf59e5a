// The comparison command of the File menu (roundabout only) and the seam
// through which the entry point supplies the comparison window.
#include "frame/compare_command.h"

#include "core/edition.h"
#include "frame/main_form.h"
#include "vcl/form.h"


namespace frame {

vcl::TForm* CompareForm = nullptr;

namespace {

CompareFormFactory& Factory() {
    static CompareFormFactory factory;
    return factory;
}

}  // namespace

void SetCompareFormFactory(CompareFormFactory factory) { Factory() = std::move(factory); }

vcl::TForm* CreateCompareForm(vcl::TComponent* owner) {
    if (!core::edition().hasComparison() || !Factory()) return nullptr;
    vcl::TForm* window = Factory()(owner);
    CompareForm = window;
    // CompareForm never points at a freed window.
    if (window)
        QObject::connect(window, &QObject::destroyed, [window] {
            if (CompareForm == window) CompareForm = nullptr;
        });
    return window;
}

void TMainForm::CompareClick(TObject*) {
    // velmore has no such command; its menu item is never shown either.
    if (!core::edition().hasComparison() || !CompareForm) return;
    // The window keeps its cases, check boxes and last report between showings.
    CompareForm->ShowModal();
}

}  // namespace frame
