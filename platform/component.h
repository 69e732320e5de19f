// SPDX-License-Identifier: MIT
// A named part of a form that owns the parts created with it as owner.
#pragma once

#include "platform/events.h"

#include <memory>
#include <string>
#include <vector>

struct TFormProperty;
class THandlerTable;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string Name;
    TComponent* Owner() const { return owner_; }

    // One property read from a form resource; false when this class has no such property.
    // A value of the wrong kind raises FormValueError; `handlers` holds the handlers that
    // event properties name.
    virtual bool SetProperty(const TFormProperty& property, const THandlerTable& handlers);
    // Takes a component that the form resource nests inside this one; false when this class
    // cannot hold it.
    virtual bool InsertChild(TComponent* child);
    // Runs once the whole form resource has been read.
    virtual void Loaded() {}

    TComponent* FindComponent(const std::string& name) const;
    // The components this one owns, in the order they were created.
    int ComponentCount() const { return static_cast<int>(owned_.size()); }
    TComponent* Components(int index) const { return owned_[static_cast<size_t>(index)].get(); }

protected:
    // Frees the owned components now, before a derived destructor tears down what they use.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<std::unique_ptr<TComponent>> owned_;
};
