#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/app.h"
#include "gui/runtime/dispatch.h"
#include "io/manual_docs.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTextBrowser;
class QTextDocument;
class QVBoxLayout;

namespace gui::manual {

// The user manual window's content: the list of pages on the left, the chosen
// page on the right, laid out from its Markdown in the theme's colours.
class ManualView final : public QWidget {
public:
    explicit ManualView(Dispatch dispatch);

    void render(const app::App& app);

    // For tests: the page buttons in list order, and the page itself.
    std::vector<QWidget*> page_buttons() const;
    QTextBrowser* page() const { return m_page; }
    QWidget* shown_page_part() const;

private:
    void render_list(const std::vector<io::ManualDocEntry>& entries, const std::optional<std::string>& selected);
    void render_page(const app::ManualState& manual, app::ThemeMode theme);
    // The page of `markdown` laid out in the theme, made on its first showing
    // and kept while the window is open.
    QTextDocument* laid_out_page(const std::string& markdown, app::ThemeMode theme);

    Dispatch m_dispatch;
    QStackedWidget* m_list_part = nullptr;
    QVBoxLayout* m_buttons = nullptr;
    QLabel* m_no_pages = nullptr;
    QScrollArea* m_list_scroller = nullptr;
    QStackedWidget* m_page_part = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_choose_hint = nullptr;
    QTextBrowser* m_page = nullptr;

    std::vector<io::ManualDocEntry> m_shown_entries;
    std::optional<std::string> m_shown_selection;
    // By Markdown text, all in the one theme they were laid out in.
    std::map<std::string, QTextDocument*> m_pages;
    std::optional<app::ThemeMode> m_pages_theme;
};

}  // namespace gui::manual
