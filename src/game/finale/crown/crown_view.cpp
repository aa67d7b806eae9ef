/*
 * Shows, hides and scales a crown through the two objects its subclass names, treating a missing
 * shown object as hidden; visibility and scale are independent, so callers set both.
 */
#include "game/finale/crown/crown_view.h"

namespace Game::Views::Gameplay {

void CrownView::Show() {
    if (Platform::GameObject* shown = ShownObject()) shown->SetActive(true);
}

void CrownView::Hide() {
    if (Platform::GameObject* shown = ShownObject()) shown->SetActive(false);
}

bool CrownView::IsShown() const {
    const Platform::GameObject* shown = ShownObject();
    return shown && shown->activeSelf();
}

float CrownView::ShowScale() const { return ScaledTransform().localScale().x; }

void CrownView::SetShowScale(float scale) { ScaledTransform().SetLocalScale({scale, scale, scale}); }

} // namespace Game::Views::Gameplay
