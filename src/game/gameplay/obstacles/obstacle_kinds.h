#pragma once
// The eight obstacle kinds. Angles are in degrees; "yaw" turns about y, "z-rotation" about z.
// tri(t) is ObstacleMotion::Triangle. Template fields beside ObstacleView's:
//
// - ObstacleView_0, _6 ("_obstacle"): a spinning bar, yaw = 360 t, negated when inverted.
// - ObstacleView_1 ("_obstacle"): a saw sliding across, local x = lerp(-2.5, 2.5, tri(t)), negated
//   when inverted, spinning at 350 degrees per second of unscaled time.
// - ObstacleView_2 ("_obstacle"): a pendulum, z-rotation = -90 + 180 tri(t), negated when not
//   inverted.
// - ObstacleView_3 ("_left", "_right"): two spinning bars, r = 360 t; right yaw -r and left yaw
//   r + 90, inverted right 90 - r and left r.
// - ObstacleView_4 ("_left", "_right", and the materials "_obstacleNormalMaterial",
//   "_obstacleDisabledMaterial", "_buttonNormalMaterial", "_buttonDisabledMaterial", each given
//   as the colour of a lit material): a gate of two wings with a button. Armed, both wings'
//   z-rotation = lerp(90, 15, tri(t)); disarmed, they sink towards 0 by a tenth of the remaining
//   angle per update. Armed shows the normal materials, disarmed the disabled ones.
// - ObstacleView_5 ("_left", "_right"): two hammers, a = -60 + 150 tri(t); left z-rotation 30 - a
//   and right a, inverted left a and right 30 - a.
// - ObstacleView_7 ("_left", "_right", "_tutorialArrowForward"): two saws sliding in opposition,
//   v = lerp(-1.45, 1.45, tri(t)); left x = v + 1.8 and right x = -v - 1.8, inverted left
//   -v + 1.8 and right v - 1.8; left spins at +350, right at -350 degrees per second of unscaled
//   time. Its tutorial arrow shows when not inverted, the forward arrow when inverted.

#include <memory>
#include <vector>

#include "game/gameplay/obstacles/obstacle_view.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

/// Kinds with one moving part, "_obstacle".
class SinglePartObstacleView : public ObstacleView {
public:
    /// The moving part, or null.
    Platform::Transform* Obstacle() const { return _obstacle.get(); }

    void CheckParts() const override { (void)Part(); }

    /// Reads ObstacleView's fields and "_obstacle".
    static void LoadFields(SinglePartObstacleView& view, Platform::FieldReader& fields);

protected:
    SinglePartObstacleView() = default;
    SinglePartObstacleView(const SinglePartObstacleView&) = default;

    /// Throws std::logic_error naming the object when the template gave no moving part.
    Platform::Transform& Part() const;

private:
    Platform::ObjectRef<Platform::Transform> _obstacle;
};

/// Kinds with two moving parts, "_left" and "_right".
class TwoPartObstacleView : public ObstacleView {
public:
    Platform::Transform* Left() const { return _left.get(); }
    Platform::Transform* Right() const { return _right.get(); }

    void CheckParts() const override {
        (void)LeftPart();
        (void)RightPart();
    }

    /// Reads ObstacleView's fields, "_left" and "_right".
    static void LoadFields(TwoPartObstacleView& view, Platform::FieldReader& fields);

protected:
    TwoPartObstacleView() = default;
    TwoPartObstacleView(const TwoPartObstacleView&) = default;

    /// Throw std::logic_error naming the object when the template gave no such part.
    Platform::Transform& LeftPart() const;
    Platform::Transform& RightPart() const;

private:
    Platform::ObjectRef<Platform::Transform> _left;
    Platform::ObjectRef<Platform::Transform> _right;
};

class ObstacleView_0 final : public Platform::Cloneable<ObstacleView_0, SinglePartObstacleView> {
public:
    void UpdatePosition(float t) override;
};

class ObstacleView_1 final : public Platform::Cloneable<ObstacleView_1, SinglePartObstacleView> {
public:
    static constexpr float OffsetX = 2.5f;
    static constexpr float RotationSpeed = 350.0f;

    void UpdatePosition(float t) override;

protected:
    void Update() override;

private:
    float _spin = 0.0f;
};

class ObstacleView_2 final : public Platform::Cloneable<ObstacleView_2, SinglePartObstacleView> {
public:
    static constexpr float MaxAngle = 90.0f;

    void UpdatePosition(float t) override;
};

class ObstacleView_3 final : public Platform::Cloneable<ObstacleView_3, TwoPartObstacleView> {
public:
    static constexpr float QuarterTurn = 90.0f;

    void UpdatePosition(float t) override;
};

class ObstacleView_4 final : public Platform::Cloneable<ObstacleView_4, TwoPartObstacleView> {
public:
    static constexpr float OpenAngle = 90.0f;
    static constexpr float ClosedAngle = 15.0f;
    /// Share of the remaining angle the disarmed wings sink by per update.
    static constexpr float SinkRate = 0.1f;

    void SetEnabled(bool value) override;
    void UpdatePosition(float t) override;
    std::vector<std::shared_ptr<Platform::Material>> SharedMaterials() const override;

    /// The wings' present z-rotation.
    float WingAngle() const { return _angle; }

    /// Reads TwoPartObstacleView's fields and the four material colours.
    static void LoadFields(ObstacleView_4& view, Platform::FieldReader& fields);

protected:
    void Awake() override;

private:
    void SetWingAngle(float angle);
    void ShowMaterials();

    std::shared_ptr<Platform::Material> _obstacleNormalMaterial;
    std::shared_ptr<Platform::Material> _obstacleDisabledMaterial;
    std::shared_ptr<Platform::Material> _buttonNormalMaterial;
    std::shared_ptr<Platform::Material> _buttonDisabledMaterial;
    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> _obstacleRenderers;
    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> _buttonRenderers;
    float _angle = OpenAngle;
};

class ObstacleView_5 final : public Platform::Cloneable<ObstacleView_5, TwoPartObstacleView> {
public:
    static constexpr float MinAngle = -60.0f;
    static constexpr float MaxAngle = 90.0f;
    /// The left hammer's z-rotation mirrors the right's about half of this.
    static constexpr float MirrorAngle = 30.0f;

    void UpdatePosition(float t) override;
};

class ObstacleView_6 final : public Platform::Cloneable<ObstacleView_6, SinglePartObstacleView> {
public:
    void UpdatePosition(float t) override;
};

class ObstacleView_7 final : public Platform::Cloneable<ObstacleView_7, TwoPartObstacleView> {
public:
    static constexpr float ShiftX = 1.45f;
    static constexpr float OffsetX = 1.8f;
    static constexpr float RotationSpeed = 350.0f;

    void UpdatePosition(float t) override;

    /// The arrow shown on tutorial levels when inverted, or null.
    Platform::GameObject* TutorialArrowForward() const { return _tutorialArrowForward.get(); }

    /// Reads TwoPartObstacleView's fields and "_tutorialArrowForward".
    static void LoadFields(ObstacleView_7& view, Platform::FieldReader& fields);

protected:
    /// The tutorial arrow in tutorial mode when not inverted, the forward arrow when inverted.
    void ShowTutorialArrows(bool isTutorialMode) override;
    void Update() override;

private:
    Platform::ObjectRef<Platform::GameObject> _tutorialArrowForward;
    float _spin = 0.0f;
};

} // namespace Game::Views::Gameplay
