/*
 * Checks how links leave the program: the URL check, the opener process, the share sheet and the
 * clipboard. A SystemLinks built with true logs what it would open or share, while one built with
 * false starts a command or hands shared text to a clipboard function. ShareSheet is given no
 * links object and works through the one installed with Links::SetCurrent, so that has to be set
 * before Show.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/services/LocalNotifications.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SystemLinks.h"
#include "tests/platform/app/TempFolder.h"
#include "tests/support/Harness.h"

namespace {

TEST(LinksTest, OnlyHttpsAndMailtoAreAllowed) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"mailto:a@b.c?subject=x%20y", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://a.b/\nx", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Services::Links::IsAllowedUrl(c.url), c.allowed) << c.url;
}

TEST(LinksTest, HeadlessOnlyLogsAndRefusesOthers) {
    TestSupport::Harness h;
    Services::SystemLinks links(true);
    EXPECT_TRUE(links.OpenUrl("https://example.org"));
    EXPECT_TRUE(h.Log().Contains("Open URL: https://example.org"));
    EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(h.Log().ContainsPart("Refused to open"));
}

TEST(LinksTest, TheOpenerIsNotWaitedForAndIsReaped) {
    TestSupport::Harness h;
    TempFolder tmp;
    const std::string fifo = (tmp.path / "go").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // An opener that ends only when the test lets it: it reads a line from the fifo (its $0).
    Services::SystemLinks links(false, {"/bin/sh", "-c", "read line < \"$0\"", fifo});
    EXPECT_TRUE(links.OpenUrl("https://example.org/a b"));
    EXPECT_EQ(links.RunningOpeners(), 1);
    // Opening a fifo for writing blocks until a reader has it open, so this also waits for the
    // shell to get going. If OpenUrl waited for its child, the test would hang before this point,
    // since the line the child reads is written only below.
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "\n", 1), 1);
    ::close(fd);
    links.WaitForOpeners();
    EXPECT_EQ(links.RunningOpeners(), 0);

    Services::SystemLinks missing(false, {"/nonexistent/opener"});
    EXPECT_FALSE(missing.OpenUrl("https://example.org"));
    EXPECT_TRUE(h.Log().Contains("Could not start /nonexistent/opener for: https://example.org"));
}

TEST(LinksTest, ShareSheetKeepsOnlyHttpsLinksAndCallsBackOnce) {
    TestSupport::Harness h;
    Services::Links::SetCurrent(std::make_shared<Services::SystemLinks>(true));
    Services::ShareSheet sheet;
    sheet.AddText("metin");
    EXPECT_FALSE(sheet.AddUrl("mailto:x@y.z"));
    EXPECT_TRUE(sheet.AddUrl("https://example.org/indir"));
    int calls = 0;
    sheet.SetCompletionCallback([&](Services::ShareResultCode code, const std::string&) {
        ++calls;
        EXPECT_EQ(code, Services::ShareResultCode::Completed);
    });
    sheet.Show();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h.Log().Contains("Share: metin https://example.org/indir"));
    // The current links are global and would outlive this test, so they are put back to null.
    Services::Links::SetCurrent(nullptr);
}

TEST(LinksTest, ShareInTheWindowCopiesTheTextAndLinkToTheClipboard) {
    TestSupport::Harness h;
    Services::SystemLinks links(false);
    std::string copied;
    bool works = true;
    links.SetClipboard([&](std::string_view text) {
        copied = text;
        return works;
    });
    EXPECT_EQ(links.Share("Bulmaca çöz:", "https://example.org/indir"), Services::ShareResultCode::Completed);
    EXPECT_EQ(copied, "Bulmaca çöz: https://example.org/indir");
    EXPECT_TRUE(h.Log().Contains("Share: copied to the clipboard"));
    works = false;
    // The clipboard function did run, as the next check shows, but its false turns the result into
    // Unknown. An empty link adds no trailing space to the text.
    EXPECT_EQ(links.Share("metin", ""), Services::ShareResultCode::Unknown);
    EXPECT_EQ(copied, "metin");
}

}  // namespace
