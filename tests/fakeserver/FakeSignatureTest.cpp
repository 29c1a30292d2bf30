/*
 * Checks the MD5 code, the two signatures and the reading of their time text. Known digests pin
 * the hash, a digest sliced by hand pins the positions, and TestSigner confirms the whole formula
 * on fuller input.
 */
#include "Md5.h"
#include "Signature.h"
#include "support/TestSigner.h"

#include <gtest/gtest.h>

using fakeserver::Md5;
using fakeserver::Signature;

TEST(FakeSignature, Md5MatchesTheStandardVectors)
{
    EXPECT_EQ(Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(FakeSignature, SlicesCountFromOne)
{
    // md5("abc") = 900150983cd24fb0d6963f7d28e17f72: characters 12..21 are "24fb0d6963", 8..15 "83cd24fb".
    EXPECT_EQ(Signature::sc("a", "b", "c", ""), "24fb0d6963_c_2");
    // The other arguments are empty, so the hashed text is again "abc". This pins the slice but
    // not the order of the parts, which the comparison with TestSigner covers.
    EXPECT_EQ(Signature::ak("", "", "", "abc", "", ""), "83cd24fb_abc");
}

TEST(FakeSignature, AgreesWithTheIndependentComputation)
{
    EXPECT_EQ(Signature::sc("udid-1", "", "1700000000", "LoginSalt0123456"),
              TestSigner::sc("udid-1", "", "1700000000", "LoginSalt0123456"));
    EXPECT_EQ(Signature::ak("tok", "RequestSalt01234", "/main/sync", "1700000000", "vkdev", "3"),
              TestSigner::ak("tok", "RequestSalt01234", "/main/sync", "1700000000", "vkdev", "3"));
}

TEST(FakeSignature, ReadsTheTimeText)
{
    // The time runs from the first underscore to the next one or the end; without an underscore,
    // or with nothing after it, the result is empty.
    EXPECT_EQ(Signature::timeOf("0123abcd_1700000000"), "1700000000");
    EXPECT_EQ(Signature::timeOf("0123456789_1700000000_2"), "1700000000");
    EXPECT_EQ(Signature::timeOf("nounderscore"), "");
    EXPECT_EQ(Signature::timeOf("abc_"), "");
}
