#pragma once

#include <vector>

// Ownership of forms: a component frees the components it owns when it is
// freed, and one freed earlier leaves its owner's list.
class TComponent
{
public:
    explicit TComponent(TComponent *AOwner);
    virtual ~TComponent();

    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    TComponent *Owner() const { return FOwner; }

protected:
    // Frees the owned components, the last one first.
    void DestroyComponents();
    // Lets go of the owned components without freeing them.
    void ReleaseComponents();

private:
    // Frees this component the way its class wants to be freed.
    virtual void FreeByOwner() { delete this; }

    TComponent *FOwner;
    std::vector<TComponent *> FComponents;
};
