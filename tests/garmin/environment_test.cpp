/*
 * Checks where the Garmin settings come from: the API key from a variable or a .env file, the
 * server address and an extra certificate file from variables. A lookup function over a map takes
 * the place of the process environment, so each case spells out the variables it sets. Key files
 * are written to a temporary folder, and key results are compared as plain strings.
 */
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "garmin/environment.h"
#include "support/temp_dir.h"

namespace {

// The text that tells where the key may go: `place` is the key file's folder.
std::string missing_key(const std::string& place) {
    // The argument is a whole phrase such as "the working folder" or "the folder /x", because it
    // is pasted in after "file in".
    return "error: No Garmin personal API key found. Set the GARMIN_PERSONAL_API_KEY environment variable, or put a "
           "line 'GARMIN_PERSONAL_API_KEY=<your key>' into a '.env' file in " +
           place + ". Create a key under Garmin Connect > Settings > Personal API Key.";
}

garmin::Environment environment_of(std::map<std::string, std::string> values) {
    // The function owns the map it was given, so it stays valid after this call. An absent name
    // gives nullopt, which is different from a variable set to blanks.
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

// The key, or the error text prefixed with "error: ".
std::string outcome(const util::Result<std::string>& key) { return key ? *key : "error: " + key.message(); }

TEST(GarminApiKey, VariableWinsUnlessBlankThenDotEnvThenTheMissingKeyText) {
    support::TempDir folder;
    const std::string dotenv = folder.file(".env");
    support::write_text(dotenv, "GARMIN_PERSONAL_API_KEY=from-file\n");
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({{"GARMIN_PERSONAL_API_KEY", "  env-key \t"}}), dotenv)),
              "env-key");
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({{"GARMIN_PERSONAL_API_KEY", " \t "}}), dotenv)),
              "from-file");
    // The byte 0xFF is not valid UTF-8; such a variable is passed over like a blank one and the
    // file gets its turn.
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({{"GARMIN_PERSONAL_API_KEY", "bad\xff"}}), dotenv)),
              "from-file");
    const std::string in_folder = "the folder " + folder.path().string();
    // Nothing creates the folder sub, so an absent key file leads to the missing key text and not
    // to a read error.
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({}), folder.file("sub/.env"))),
              missing_key(in_folder + "/sub"));
    // A bare file name has no folder part to show. The case relies on the working folder holding
    // no .env with a key.
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({}), ".env")), missing_key("the working folder"));
    support::write_text(dotenv, "GARMIN_PERSONAL_API_KEY=not-text\xff\n");
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({}), dotenv)), missing_key(in_folder));
    // The first line that sets the key decides, even with an empty value; the later one is not
    // consulted.
    support::write_text(dotenv, "GARMIN_PERSONAL_API_KEY=''\nGARMIN_PERSONAL_API_KEY=later\n");
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({}), dotenv)), missing_key(in_folder));
    // A pipe in its place must neither hang the download nor pass for a missing key.
    std::filesystem::remove(dotenv);
    // mkfifo fails on an existing path, hence the removal first. Opening a pipe for reading
    // normally blocks until a writer comes, and here none does.
    ASSERT_EQ(::mkfifo(dotenv.c_str(), 0600), 0);
    EXPECT_EQ(outcome(garmin::resolve_api_key(environment_of({}), dotenv)),
              "error: The key file " + dotenv + " could not be read: .env is not a regular file");
}

TEST(GarminApiKey, DotEnvLines) {
    // A nullptr means that no line sets the key, whereas an empty string means a line was found
    // without a value. Quotes go only as a matching pair, so a lone one stays. The value starts
    // after the first equals sign, which keeps abc=def whole.
    const std::pair<const char*, const char*> cases[] = {
        {"export GARMIN_PERSONAL_API_KEY = 'quoted key'\n", "quoted key"},
        {"GARMIN_PERSONAL_API_KEY=\"double\"\r\n", "double"},
        {"# GARMIN_PERSONAL_API_KEY=commented\nGARMIN_PERSONAL_API_KEY=second\n", "second"},
        {"OTHER=1\nno equals sign\n\n  GARMIN_PERSONAL_API_KEY=abc=def  ", "abc=def"},
        {"GARMIN_PERSONAL_API_KEY=''\nGARMIN_PERSONAL_API_KEY=later\n", ""},
        {"GARMIN_PERSONAL_API_KEY=   \n", ""},
        {"GARMIN_PERSONAL_API_KEY='unbalanced\"", "'unbalanced\""},
        {"GARMIN_PERSONAL_API_KEY='\n", "'"},
        {"exportGARMIN_PERSONAL_API_KEY=x\n", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const auto key = garmin::api_key_from_dotenv(text);
        if (expected == nullptr) {
            EXPECT_FALSE(key.has_value()) << text;
        } else {
            ASSERT_TRUE(key.has_value()) << text;
            EXPECT_EQ(*key, expected) << text;
        }
    }
}

TEST(GarminConnection, HttpsOriginsOnlyAndAnExtraCaFile) {
    auto connection = garmin::connection_from(environment_of({}));
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->api_base, "https://connectapi.garmin.com");
    EXPECT_FALSE(connection->extra_ca_file);

    connection = garmin::connection_from(environment_of(
        {{"PACEWRIGHT_GARMIN_API_BASE", " https://127.0.0.1:8443/ "}, {"PACEWRIGHT_GARMIN_CA_FILE", "/tmp/ca.pem"}}));
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->api_base, "https://127.0.0.1:8443");
    EXPECT_EQ(connection->extra_ca_file, "/tmp/ca.pem");

    for (const char* base : {"http://127.0.0.1:8080", "https://", "ftp://host", "https://host/path", "https://a b",
                             "HTTPS://host", "https://host?x=1"}) {
        const auto refused = garmin::connection_from(environment_of({{"PACEWRIGHT_GARMIN_API_BASE", base}}));
        ASSERT_FALSE(refused) << base;
        EXPECT_EQ(refused.message().rfind("PACEWRIGHT_GARMIN_API_BASE must be an https:// origin", 0), 0u);
    }
}

}  // namespace
