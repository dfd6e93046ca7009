/*
 * Checks percent encoding both ways. Also checks the three service addresses built from an
 * OperatorSettings that reads a vindra.ini written into a fresh temporary folder.
 */
#include "operator/core/OperatorRequests.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "model/OperatorSettings.h"
#include "operator/core/PublicDistribution.h"

namespace vindra {
namespace {

TEST(PercentEncoding, EveryReservedByteIsEscaped) {
    EXPECT_EQ(PercentEncode("aZ09-._~"), "aZ09-._~");
    // Everything except letters, digits and -._~ becomes %XX in upper-case hex, and å becomes its
    // two UTF-8 bytes.
    EXPECT_EQ(PercentEncode("a b&c=d/e?f#g+h%å"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25%C3%A5");
    EXPECT_EQ(PercentEncode(std::string("\0\r\n", 3)), "%00%0D%0A");
    for (const std::string s : {"a b&c=d/e?f#g+h%å", "<svsxml channel=\"K\">", "%zz%4"})
        EXPECT_EQ(PercentDecode(PercentEncode(s)), s);
    // Lower-case hex decodes, while a % that is not followed by two hex digits is kept as it
    // stands.
    EXPECT_EQ(PercentDecode("%41%4a%zz%4"), "AJ%zz%4");
}

TEST(OperatorAddresses, KeyAndRequestXmlArePercentEncoded) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "vindra-requests-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The access key holds a blank, & and =, so a key left unescaped would add a second accesskey
    // parameter to the query.
    std::ofstream(fs::path(folder) / "vindra.ini", std::ios::binary)
        << "DrawApiHost=draws.example.test:8443\r\nWebHost=www.example.test\r\nAccessKey=k y&accesskey=x\r\n";
    OperatorSettings settings([&] { return folder; });

    EXPECT_EQ(DrawListUrl(settings),
              "https://draws.example.test:8443/external/1/draw/vindra/draws?accesskey=k%20y%26accesskey%3Dx");
    EXPECT_EQ(
        DrawResultUrl(settings, 12345, false),
        "https://draws.example.test:8443/external/1/draw/vindra/draws/12345/result?accesskey=k%20y%26accesskey%3Dx");
    EXPECT_EQ(
        DrawResultUrl(settings, 0, true),
        "https://draws.example.test:8443/external/1/draw/vindra/draws/0/forecast?accesskey=k%20y%26accesskey%3Dx");

    // The leading blank of the draw number is dropped. The whole query is the percent-encoded
    // request XML and carries no access key.
    const std::string fuse = FuseUrl(settings, " 4711");
    const std::string prefix = "https://www.example.test/isapi/mHandler.dll?";
    ASSERT_EQ(fuse.substr(0, prefix.size()), prefix);
    const std::string query = fuse.substr(prefix.size());
    EXPECT_EQ(query.find_first_of(" <>\"/"), std::string::npos);
    EXPECT_EQ(PercentDecode(query), FuseRequestXml("4711"));
    EXPECT_EQ(fuse.find("accesskey"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vindra
