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
    DialogView view{frame, [=](const app::App& state) {
                        const app::GarminDownloadState& download = state.garmin.download;
                        set_text(status, qt_text(download.status.value_or("No download has been started.")));
                        const auto shown = download.progress();
                        set_visible(progress, shown.has_value());
                        if (shown) {
                            // The bar counts in whole activities; QProgressBar takes ints.
                            const int total = static_cast<int>(std::min<std::uint64_t>(shown->total, 1 << 30));
                            const int done = static_cast<int>(std::min<std::uint64_t>(shown->done, total));
                            if (progress->maximum() != total) progress->setRange(0, total);
                            if (progress->value() != done) progress->setValue(done);
                            const QString text =
                                QStringLiteral("%1 of %2 activities").arg(shown->done).arg(shown->total);
                            if (progress->format() != text) progress->setFormat(text);
                        }
                        set_visible(cancel, download.running());
                    }};
    view.render(app);
    return view;
}

}  // namespace gui
