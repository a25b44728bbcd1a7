#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "gui/dialogs/dialogs.h"
#include "gui/kit/form_widgets.h"
#include "gui/runtime/kept_focus.h"
#include "gui/kit/layout.h"
#include "gui/kit/modal_layer.h"

namespace gui {

// A dialog's content for one shape of the state, with the bindings that
// keep its values current.
struct ShapedContent {
    QWidget* body = nullptr;
    QWidget* actions = nullptr;
    form::Bindings bindings;
};

// A dialog whose widgets depend on the state's shape (which sections show,
// which choices a list offers): the content is built anew only when the
// shape changes; otherwise only values follow the state, so typing and
// choosing keep the focus and the cursor.
template <class Shape>
DialogView shaped_dialog(layout::DialogSize size, QWidget* header, Shape (*shape_of)(const app::App&),
                         ShapedContent (*build)(const Shape&, const Dispatch&), const app::App& app,
                         const Dispatch& dispatch) {
    auto* holder = new QWidget;
    auto* slot = new QVBoxLayout(holder);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->setSpacing(10);
    QWidget* frame = layout::dialog(size, header, holder);
    const QSizePolicy::Policy full_height = frame->sizePolicy().verticalPolicy();

    struct View {
        std::optional<Shape> shape;
        ShapedContent content;
    };
    auto view = std::make_shared<View>();
    DialogView dialog{frame, [slot, frame, full_height, shape_of, build, dispatch, view](const app::App& state) {
                          Shape shape = shape_of(state);
                          if (!view->shape || shape != *view->shape) {
                              const std::vector<QWidget*> old{view->content.body, view->content.actions};
                              const KeptFocus focus(old);
                              // The layer itself holds the focus while a dialog offers no field (a
                              // message while something loads): once fields come, start on the
                              // first, as a dialog that opens with them does.
                              // The window's own focus child counts, also while a menu or another
                              // window is active.
                              auto* layer = qobject_cast<ModalLayer*>(frame->window()->focusWidget());
                              view->content = build(shape, dispatch);
                              // A dialog that only says something (no plan, nothing downloaded)
                              // is as tall as what it says.
                              QSizePolicy policy = frame->sizePolicy();
                              policy.setVerticalPolicy(qobject_cast<QLabel*>(view->content.body) ? QSizePolicy::Maximum
                                                                                                 : full_height);
                              frame->setSizePolicy(policy);
                              slot->addWidget(view->content.body, 1);
                              if (view->content.actions) slot->addWidget(view->content.actions);
                              view->shape = std::move(shape);
                              focus.restore({view->content.body, view->content.actions});
                              // New widgets show once the event loop has laid them out.
                              if (layer && layer->dialog() == frame)
                                  QTimer::singleShot(0, layer, [layer = QPointer<ModalLayer>(layer)] {
                                      if (layer && layer->window()->focusWidget() == layer) layer->focus_first_field();
                                  });
                              for (QWidget* widget : old)
                                  if (widget) widget->deleteLater();
                          }
                          for (const auto& bind : view->content.bindings) bind(state);
                      }};
    dialog.render(app);
    return dialog;
}

}  // namespace gui
