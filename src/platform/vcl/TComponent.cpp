/*
 * Keeps each owner's list in step with the lives of its components: a component joins the list on
 * construction and leaves it on destruction, and anything still listed is freed with the owner.
 */
#include "platform/vcl/TComponent.h"

#include <algorithm>

TComponent::TComponent(TComponent *AOwner)
    : FOwner(AOwner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner)
        std::erase(FOwner->FComponents, this);
}

void TComponent::ReleaseComponents()
{
    for (TComponent *component : FComponents)
        component->FOwner = nullptr;
    FComponents.clear();
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        TComponent *last = FComponents.back();
        FComponents.pop_back();
        // Cleared first, so the freed component's destructor skips this list.
        last->FOwner = nullptr;
        last->FreeByOwner();
    }
}
