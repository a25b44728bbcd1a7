#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/kit/app_icon.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/pixel_font.h"

namespace gui {
namespace {

constexpr int kIconPixels = 64;

QLabel* centred(QLabel* label) {
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* sized_text(const QString& text, int pixels) { return centred(in_pixels(layout::plain_text(text), pixels)); }

}  // namespace

DialogView about_dialog(const app::App&, const Dispatch& dispatch) {
    auto* icon = new QLabel;
    icon->setPixmap(app_icon_pixmap(kIconPixels));
    icon->setFixedSize(kIconPixels, kIconPixels);
    icon->setAccessibleName(QStringLiteral("Pacewright icon"));

    QLabel* badge = layout::badge(QStringLiteral("Early alpha: expect bugs"));
    QWidget* body = layout::column(
        {sized_text(QStringLiteral("Pacewright"), 30), sized_text(QStringLiteral("Version " PACEWRIGHT_VERSION), 20),
         centred(layout::plain_text(QStringLiteral("A simple workout planning and tracking application"))),
         centred(layout::hint_text(QStringLiteral("Provided as is, without warranty of any kind."))),
         centred(layout::hint_text(QStringLiteral("Garmin and Garmin Connect are trademarks of Garmin Ltd.")))},
        10);
    auto* column = static_cast<QBoxLayout*>(body->layout());
    column->insertWidget(0, icon, 0, Qt::AlignHCenter);
    column->insertWidget(4, badge, 0, Qt::AlignHCenter);
    QWidget* frame = layout::dialog(layout::DialogSize::Small,
                                    layout::dialog_header("About Pacewright", {}, msg::CloseModal{}, dispatch), body);
    // Nothing to enter: the keyboard starts on Close, so Enter or Space ends it.
    for (auto* button : frame->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Close")) layout::focus_on_open(button);
    return {frame, {}};
}

}  // namespace gui
