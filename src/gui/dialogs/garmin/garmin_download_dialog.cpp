#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {

DialogView garmin_download_dialog(const app::App& app, const Dispatch& dispatch) {
    QWidget* header = layout::dialog_header("Download Garmin Activities", {}, msg::CloseModal{}, dispatch);
    QLabel* status = layout::plain_text({});
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* progress = new QProgressBar;
    progress->setAccessibleName("Download progress");
    progress->setTextVisible(true);
    QPushButton* cancel = layout::modal_button("Cancel Download", msg::CancelGarminDownload{}, dispatch);
    QWidget* body = layout::column({status, progress}, 10);
    QWidget* frame = layout::dialog(layout::DialogSize::Small, header, body, layout::dialog_actions({cancel}));
    DialogView view{
        frame, [=](const app::App& state) {
            const app::GarminDownloadState& download = state.import_garmin.download;
            set_text(status, qt_text(download.status.value_or("No download has been started.")));
            set_visible(progress, download.progress.has_value());
            if (download.progress) {
                // The bar counts in whole activities; QProgressBar takes ints.
                const int total = static_cast<int>(std::min<std::uint64_t>(download.progress->total, 1 << 30));
                const int done = static_cast<int>(std::min<std::uint64_t>(download.progress->done, total));
                if (progress->maximum() != total) progress->setRange(0, total);
                if (progress->value() != done) progress->setValue(done);
                const QString text =
                    QStringLiteral("%1 of %2 activities").arg(download.progress->done).arg(download.progress->total);
                if (progress->format() != text) progress->setFormat(text);
            }
            set_visible(cancel, download.running);
        }};
    view.render(app);
    return view;
}

}  // namespace gui
