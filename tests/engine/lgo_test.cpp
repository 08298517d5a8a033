// The entry point through the real LGO in a temporary directory.
#include <gtest/gtest.h>

#include "engine/lgo.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Lgo = Run_Dir;

TEST_F(Lgo, MissingNamesFileGives202AndLeavesReportAlone) {
  Write_File("out.lp9o", "old report\n");
  EXPECT_EQ(Run_LGO(0, 1), 202);
  EXPECT_EQ(Report(), "old report\n");
}

}  // namespace
}  // namespace nelvo::test
