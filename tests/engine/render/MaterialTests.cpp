/*
 * Checks when a renderer gets a material of its own and what a material answers for a property it
 * lacks. sharedMaterial hands out the common object, while material makes a private copy on first
 * use and keeps it.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/log/LogLevel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class Materials : public engine::testing::EngineTest {};

TEST_F(Materials, ARenderersOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Car");
    shared->SetColor(Color::white);
    auto& a = Create("a").AddComponent<MeshRenderer>();
    auto& b = Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // This first call makes the copy, so red lands on the instance and the shared material stays
    // white.
    a.material()->SetColor(Color::red);
    EXPECT_EQ(a.material(), a.material());  // one instance, kept
    EXPECT_EQ(a.material()->name(), "Car (Instance)");
    EXPECT_EQ(a.material()->color(), Color::red);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(b.sharedMaterial(), shared);

    // A copy of the renderer shares the instance until it asks for its own.
    auto& copy = Instantiate(a.gameObject()).GetComponent<MeshRenderer>()->material();
    EXPECT_NE(copy, a.material());
    // The new instance was made from a's red one, not from the white shared material.
    EXPECT_EQ(copy->color(), Color::red);
}

TEST_F(Materials, AMissingPropertyReadsAsTheDefaultWithOneWarningPerName) {
    Material tyre("TankTyre");
    tyre.SetTextureOffset("_MainTex", {0.5f, 0.0f});
    EXPECT_EQ(tyre.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.0f));
    EXPECT_EQ(tyre.GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f));

    EXPECT_EQ(tyre.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(tyre.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(tyre.GetColor("_MainTex"), Color());  // a texture, not a colour
    // The repeated "_Glossiness" read adds no warning; the colour read under a texture's name adds
    // the second.
    EXPECT_EQ(Count(LogLevel::Warning), 2);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Material 'TankTyre' has no number property '_Glossiness'."));
    // Reading a missing property does not create it.
    EXPECT_FALSE(tyre.HasProperty("_Glossiness"));
}

}  // namespace
