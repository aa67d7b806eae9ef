#pragma once
// What the hero's two crowns share: the crown shows and hides, and its show animation drives a
// uniform scale, 0 when hidden and 1 when fully shown. HeroCrownController animates whichever
// crown is in use through this.

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

class CrownView : public Platform::Component {
public:
    void Show();
    void Hide();
    bool IsShown() const;
    /// The uniform scale of the show animation (the x of the scaled transform's local scale).
    float ShowScale() const;
    void SetShowScale(float scale);

protected:
    CrownView() = default;
    CrownView(const CrownView& other) = default;

    /// The object that is active while the crown shows; null when it is gone.
    virtual Platform::GameObject* ShownObject() const = 0;
    /// The transform whose uniform scale the show animation drives.
    virtual Platform::Transform& ScaledTransform() const = 0;
};

} // namespace Game::Views::Gameplay
