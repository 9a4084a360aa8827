// A test's fake put in place of a binding an installer makes, before or after it.
#include "platform/di/container.h"

#include <gtest/gtest.h>

using namespace platform::di;

namespace {

int g_made = 0;

struct IDevice {
    virtual ~IDevice() = default;
    virtual int Id() const = 0;
};
struct RealDevice : IDevice {
    RealDevice() { ++g_made; }
    int Id() const override { return 1; }
};
// Initializable although IDevice is not, so a test can see whether the container finds hooks on
// the fake's own type.
struct FakeDevice : IDevice, IInitializable {
    int Id() const override { return 2; }
    void Initialize() override { initialised = true; }
    bool initialised = false;
};

// The fake is a member and so outlives the containers, which are local to the tests and refer to
// it.
struct ContainerOverride : ::testing::Test {
    void SetUp() override { g_made = 0; }
    FakeDevice fake;
};

TEST_F(ContainerOverride, AFakeBoundFirstWinsAndTheRealOneIsNeverMade) {
    Container c;
    c.Override<IDevice>(fake);
    c.BindAs<IDevice, RealDevice>().FromNew();
    c.Build();
    EXPECT_EQ(c.Resolve<IDevice>().Id(), 2);
    EXPECT_EQ(g_made, 0);
    EXPECT_TRUE(fake.initialised);   // the fake gets the container's hooks like any binding
}

TEST_F(ContainerOverride, AFakeBoundAfterTheInstallerReplacesItsBinding) {
    Container c;
    c.BindAs<IDevice, RealDevice>().FromNew();
    c.Override<IDevice>(fake);
    c.Build();
    EXPECT_EQ(c.Resolve<IDevice>().Id(), 2);
    // One result shows that the override replaced the earlier binding instead of adding a second
    // one.
    EXPECT_EQ(c.ResolveAll<IDevice>().size(), 1u);
    EXPECT_EQ(g_made, 0);
}

TEST_F(ContainerOverride, OtherContractsOfTheReplacedBindingStillResolve) {
    Container c;
    c.Override<IDevice>(fake);
    // This binding answers to two contracts. The override takes IDevice alone, so RealDevice still
    // resolves and the real object is made once.
    c.Bind<RealDevice>().As<IDevice>().FromNew();
    c.Build();
    EXPECT_EQ(c.Resolve<IDevice>().Id(), 2);
    EXPECT_EQ(c.Resolve<RealDevice>().Id(), 1);
    EXPECT_EQ(g_made, 1);
}

TEST_F(ContainerOverride, AChildContainerOverridesWhatItsParentBinds) {
    Container project;
    project.BindAs<IDevice, RealDevice>().FromNew();
    project.Build();
    Container scene(&project);
    scene.Override<IDevice>(fake);
    scene.Build();
    EXPECT_EQ(scene.Resolve<IDevice>().Id(), 2);
    // The override stays in the child: the parent still gives its own device.
    EXPECT_EQ(project.Resolve<IDevice>().Id(), 1);
}

}  // namespace
