/*
 * Checks which mesh the lava view shows for a given pool mesh and length scale, and who keeps it
 * alive. Scale 1 shares the caller's mesh; any other valid scale makes a copy stretched along z,
 * which the view alone owns and drops when it is replaced. Bad input is refused before anything
 * changes.
 */
#include "game/gameplay/lava/lava_view.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "game/level/factory/level_objects_fixture.h"
#include "platform/render/primitives.h"

namespace {

using Game::Views::Gameplay::LavaView;
using Platform::Mesh;

class LavaViewTest : public TestSupport::LevelObjectsFixture {
protected:
    LavaView& lava = InstantiatePrefab<LavaView>("LavaView");
    std::shared_ptr<Mesh> pool = std::make_shared<Mesh>(Platform::Primitives::Box());
};

TEST_F(LavaViewTest, ShowsTheMeshItselfAtScaleOneAndAZStretchedCopyOtherwise) {
    for (const float scale : {1.0f, 0.5f, 2.5f}) {
        SCOPED_TRACE(scale);
        lava.SetMesh(pool, scale);
        const std::shared_ptr<Mesh>& shown = lava.Mesh();
        ASSERT_NE(shown, nullptr);
        // Compares the pointers, so an equal copy at scale 1 would fail.
        EXPECT_EQ(shown == pool, scale == 1.0f) << "only scale 1 shows the given mesh itself";
        ASSERT_EQ(shown->vertexCount(), pool->vertexCount());
        for (int i = 0; i < pool->vertexCount(); ++i) {
            EXPECT_EQ(shown->vertices()[i].x, pool->vertices()[i].x);
            EXPECT_EQ(shown->vertices()[i].y, pool->vertices()[i].y);
            EXPECT_EQ(shown->vertices()[i].z, pool->vertices()[i].z * scale);
        }
        EXPECT_FLOAT_EQ(shown->bounds().size().z, pool->bounds().size().z * scale) << "bounds follow the stretch";
        EXPECT_EQ(shown->GetTriangles(0), pool->GetTriangles(0));
    }
    EXPECT_EQ(pool->bounds().size().z, 1.0f) << "the given mesh is never changed";
}

TEST_F(LavaViewTest, AReplacedStretchedCopyIsReleasedAndTheGivenMeshIsNot) {
    lava.SetMesh(pool, 2.0f);
    // A weak pointer watches the copy without keeping it alive; a shared one would hide a leak.
    const std::weak_ptr<Mesh> firstCopy = lava.Mesh();
    lava.SetMesh(pool, 3.0f);
    EXPECT_TRUE(firstCopy.expired()) << "the copy made for the earlier road is freed";

    const std::weak_ptr<Mesh> secondCopy = lava.Mesh();
    lava.SetMesh(pool, 1.0f);
    EXPECT_TRUE(secondCopy.expired());
    EXPECT_EQ(lava.Mesh(), pool);
    // One owner is the test's own pointer, the other the view.
    EXPECT_EQ(pool.use_count(), 2) << "held by the caller and the view only";
}

TEST_F(LavaViewTest, RefusesANullMeshOrABadScaleAndKeepsWhatItShows) {
    lava.SetMesh(pool, 2.0f);
    // Holding the copy here keeps its address in use, so a replacement mesh could not be mistaken
    // for it.
    const std::shared_ptr<Mesh> shown = lava.Mesh();
    struct Case {
        std::shared_ptr<Mesh> mesh;
        float scale;
    };
    // Each case has a single fault. NaN needs its own because every ordering comparison with it is
    // false, so a plain check for scale <= 0 would let it through.
    const Case cases[] = {{nullptr, 1.0f},
                          {pool, 0.0f},
                          {pool, -2.0f},
                          {pool, std::numeric_limits<float>::quiet_NaN()},
                          {pool, std::numeric_limits<float>::infinity()}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scale);
        try {
            lava.SetMesh(test.mesh, test.scale);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // The message has to name the method and the object, so that a bad road can be found
            // from the log.
            EXPECT_NE(std::string(error.what()).find("LavaView.SetMesh on 'Lava"), std::string::npos) << error.what();
        }
        EXPECT_EQ(lava.Mesh(), shown);
    }
}

} // namespace
