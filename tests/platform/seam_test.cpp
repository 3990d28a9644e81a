// Replacing a desktop service: a test's stand-in answers while its Replacement lives, and
// afterwards whatever was in place before answers again, however the replacements nest.
#include "platform/seam.h"

#include <gtest/gtest.h>

namespace {

struct Service {};

Service desktopService;

} // namespace

template <>
Service* const platform::Seam<Service>::desktop_ = &desktopService;

namespace {

using ServiceSeam = platform::Seam<Service>;

TEST(Seam, ReplacementsNestAndGiveBack)
{
    EXPECT_EQ(&ServiceSeam::current(), &ServiceSeam::desktop());
    Service outer;
    Service inner;
    {
        ServiceSeam::Replacement outerInPlace(outer);
        EXPECT_EQ(&ServiceSeam::current(), &outer);
        {
            ServiceSeam::Replacement innerInPlace(inner);
            EXPECT_EQ(&ServiceSeam::current(), &inner);
        }
        EXPECT_EQ(&ServiceSeam::current(), &outer);
        {
            ServiceSeam::Replacement desktopAgain(ServiceSeam::desktop());
            EXPECT_EQ(&ServiceSeam::current(), &ServiceSeam::desktop());
        }
        EXPECT_EQ(&ServiceSeam::current(), &outer);
    }
    EXPECT_EQ(&ServiceSeam::current(), &ServiceSeam::desktop());
}

} // namespace
