#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define OV_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OV_TEST_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef OV_TEST_ADDRESS_SANITIZER
// LeakSanitizer looks for leaks after main returns, when the GL driver has long been
// unloaded: its static allocations then look leaked (the globals that hold them are gone)
// and have no module left to name in a suppression. Keeping every library loaded leaves
// only leaks that really are ours to report.
extern "C" int dlclose(void*) { return 0; }
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
