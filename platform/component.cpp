// SPDX-License-Identifier: MIT
// Ownership and lookup of components by name.
#include "platform/component.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_) {
        // The owner's list deletes what it holds, so a component given an owner must be allocated
        // with new.
        owner_->owned_.emplace_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (!owner_) {
        return;
    }
    auto& siblings = owner_->owned_;
    auto self = std::find_if(siblings.begin(), siblings.end(),
                             [this](const auto& owned) { return owned.get() == this; });
    if (self != siblings.end()) {
        // This object is already being destroyed; erasing the entry while it still held the
        // pointer would delete it a second time.
        self->release();
        siblings.erase(self);
    }
}

bool TComponent::SetProperty(const TFormProperty&, const THandlerTable&) {
    return false;
}

bool TComponent::InsertChild(TComponent*) {
    return false;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (const auto& owned : owned_) {
        // Only direct children are searched, and of two with the same name the one created first
        // wins.
        if (owned->Name == name) {
            return owned.get();
        }
    }
    return nullptr;
}

void TComponent::DestroyComponents() {
    // Newest first, so that nothing outlives what it was created inside.
    while (!owned_.empty()) {
        std::unique_ptr<TComponent> last = std::move(owned_.back());
        owned_.pop_back();
        // With no owner set, the destructor skips its search of the list this entry has just left.
        last->owner_ = nullptr;
    }
}
