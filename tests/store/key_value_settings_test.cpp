/*
 * Checks that writing one key into settings text touches only that key's lines, and that reading
 * the key back gives the value just set. Both functions work on text in memory, so the test opens
 * no file.
 */
#include "store/key_value_settings.h"

#include <gtest/gtest.h>

namespace store {
namespace {

// One key set in the program's settings file leaves every other line as it was.
TEST(KeyValueSettings, SetsOneKeyAndKeepsTheRest) {
    const struct {
        const char* what;
        const char* text;
        const char* key;
        const char* value;
        const char* want;
    } cases[] = {
        {"added to an empty file", "", "colour-space", "white", "colour-space=white\n"},
        {"added after a last line without its end", "history=off", "colour-space", "xy",
         "history=off\ncolour-space=xy\n"},
        {"replaced in place, comments and order kept", "# lab\r\ncolour-space=cie\r\nlang=zh\r\n",
         "colour-space", "white", "# lab\r\ncolour-space=white\r\nlang=zh\r\n"},
        {"the last of two lines is the one that counts and stays",
         "whiteness-pass=1\nwhiteness-pass=2\n", "whiteness-pass", "3", "whiteness-pass=3\n"},
        {"an empty value takes the key out", "a=1\nwhiteness-cast=3\nb=2\n", "whiteness-cast", "",
         "a=1\nb=2\n"},
        {"a longer key is another key", "colour-space-old=1\n", "colour-space", "hunter",
         "colour-space-old=1\ncolour-space=hunter\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withSetting(c.text, c.key, c.value), c.want) << c.what;
        // An empty value has taken the key out, so for that row there is nothing to read back.
        if (*c.value) {
            EXPECT_EQ(settingIn(withSetting(c.text, c.key, c.value), c.key), c.value);
        }
    }
    // Blanks around the key and the value, and the CR before the line end, belong to neither.
    EXPECT_EQ(settingIn(" history = off \r\n", "history"), "off");
    EXPECT_FALSE(settingIn("colour-space-old=1\n", "colour-space"));
}

}  // namespace
}  // namespace store
