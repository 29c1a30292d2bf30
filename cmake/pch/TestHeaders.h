// Precompiled once per test executable: the common headers and the test framework.
#pragma once

#include "StandardHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
