#pragma once
// TComponent: ownership and creation order. An owner frees the components it
// owns; a component freed any other way (for instance by Qt with its parent
// widget) takes itself off its owner's list, so nothing is freed twice.

#include "vcl/types.h"

#include <QString>
#include <vector>

namespace vcl {

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int i) const { return components_.at(size_t(i)); }
    // Position in the owner's list, in creation order; -1 without owner.
    int ComponentIndex() const;
    TComponent* FindComponent(const QString& name) const;

    QString Name;
    int Tag = 0;

protected:
    // Frees every owned component now (last created first).
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

}  // namespace vcl
