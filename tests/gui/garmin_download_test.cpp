/*
 * Tests the Garmin download at two levels. The dialog test feeds messages straight to an App and
 * checks what is drawn, with no job running. The job tests use a Runtime against a local fake
 * server whose activity list hangs, and check that cancelling or quitting ends the sync without
 * waiting for the answer.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "app/working_folder.h"
#include "gui/dialogs/dialogs.h"
#include "gui/runtime/runtime.h"
#include "qt_app.h"
#include "support/garmin/fake_garmin_server.h"

namespace {

QPushButton* button(QWidget* dialog, const QString& text) {
    for (auto* candidate : dialog->findChildren<QPushButton*>())
        if (candidate->text() == text) return candidate;
    return nullptr;
}

// Hidden labels count too; only the exact text matters.
bool shows_text(QWidget* dialog, const QString& text) {
    for (auto* label : dialog->findChildren<QLabel*>())
        if (label->text() == text) return true;
    return false;
}

TEST(GarminDownloadDialog, ShowsTheStatusAndWhileRunningTheProgressAndCancel) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    gui::DialogView view = gui::garmin_download_dialog(app, [&](app::Message m) { sent.push_back(std::move(m)); });
    auto* progress = view.widget->findChild<QProgressBar*>();
    QPushButton* cancel = button(view.widget, "Cancel Download");
    ASSERT_TRUE(progress && cancel);
    EXPECT_TRUE(shows_text(view.widget, "No download has been started."));
    EXPECT_TRUE(progress->isHidden());
    EXPECT_TRUE(cancel->isHidden());

    app.update(msg::StartGarminDownload{});
    app.update(msg::GarminDownloadProgress{12, 140});
    view.render(app);
    EXPECT_TRUE(shows_text(view.widget, app::kGarminDownloadStartedText));
    EXPECT_FALSE(progress->isHidden());
    EXPECT_EQ(progress->text(), "12 of 140 activities");
    EXPECT_EQ(progress->value(), 12);
    EXPECT_FALSE(cancel->isHidden());
    // The click only records a message. The app still counts the download as running until the
    // finished message below.
    cancel->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].holds<msg::CancelGarminDownload>());

    app.update(msg::GarminDownloadFinished{util::fail("Listing Garmin activities failed: HTTP 500.")});
    view.render(app);
    EXPECT_TRUE(shows_text(view.widget, "Listing Garmin activities failed: HTTP 500."));
    EXPECT_TRUE(progress->isHidden());
    EXPECT_TRUE(cancel->isHidden());
}

// A sync whose activity list never comes, until the test lets it.
struct HangingService {
    // Shared with the server's script, which reads it while the test's thread sets it, hence the
    // atomic. It stands before the server because the server's initializer uses it.
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
    support::FakeGarminServer server{script(release)};
    testing_app::WorkingFolder working;

    // Runs before the members are destroyed, so a reply that still hangs is let go before the
    // server shuts down.
    ~HangingService() { *release = true; }

    static support::FakeGarminServer::Script script(std::shared_ptr<std::atomic<bool>> release) {
        auto script = support::FakeGarminServer::default_script();
        script.list = [release](const support::Received&, std::uint64_t) {
            // Gives up after 3000 waits of 10 ms, about 30 seconds, even if nobody releases it.
            for (int i = 0; i < 3000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return support::Reply{200, "[]", {}, support::Reply::Body::Whole, 0};
        };
        return script;
    }

    app::App app() const {
        app::Platform platform = app::Platform::without_dialogs();
        // Points the app at the fake server and its certificate authority. The strings are
        // captured by value, and other names read as unset, so the real environment plays no part.
        platform.environment = [base = server.base(), ca = server.authority_file()](const std::string& name) {
            if (name == "GARMIN_PERSONAL_API_KEY") return std::optional<std::string>("key");
            if (name == "PACEWRIGHT_GARMIN_API_BASE") return std::optional<std::string>(base);
            if (name == "PACEWRIGHT_GARMIN_CA_FILE") return std::optional<std::string>(ca);
            return std::optional<std::string>();
        };
        return app::App(platform);
    }
};

TEST(GarminDownloadJob, CancellingEndsTheRunningSyncWithItsText) {
    testing_gui::qt_app();
    HangingService service;
    gui::Runtime runtime(service.app());
    runtime.handle(msg::StartGarminDownload{});
    ASSERT_TRUE(runtime.app().garmin.download.running());
    // Gives the sync time to get going, so that the cancel meets work in progress.
    QTest::qWait(300);
    runtime.handle(msg::CancelGarminDownload{});
    // Waits at most 100 x 50 ms, 5 seconds, and keeps the event loop turning meanwhile. That is
    // far below the 30 seconds of the hanging list, so the sync cannot have ended by itself.
    for (int i = 0; i < 100 && runtime.app().garmin.download.running(); ++i) QTest::qWait(50);
    EXPECT_FALSE(runtime.app().garmin.download.running());
    EXPECT_EQ(runtime.app().garmin.download.status, "The download was cancelled.");
}

TEST(GarminDownloadJob, QuittingDuringASyncDoesNotWaitForIt) {
    testing_gui::qt_app();
    HangingService service;
    const auto started = std::chrono::steady_clock::now();
    {
        // The inner block destroys the runtime before the time is read, so its destructor is part
        // of what is measured. The service outlives it and is still holding back the list.
        gui::Runtime runtime(service.app());
        runtime.handle(msg::StartGarminDownload{});
        QTest::qWait(300);
    }
    // The list request alone would hang for half a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
