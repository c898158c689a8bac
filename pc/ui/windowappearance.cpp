#include "windowappearance.h"

#include "appearance/accent.h"
#include "appearance/contrast.h"
#include "appearance/theme.h"
#include "colorscheme.h"
#include "dictbrowser.h"
#include "settingsstore.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QToolBar>

namespace {

// The settings kept here; the window keeps its own.
namespace SettingsKey {
// These are the names in the settings file: with a changed name, restore no longer finds the
// earlier choice and takes the default.
const QLatin1String theme("theme");
const QLatin1String accent("accent");
} // namespace SettingsKey

// Checks the actions whose data is name; none stays checked when no action carries it.
void checkActionNamed(QActionGroup *group, const QString &name)
{
    // An exclusive group does not let its checked action be unchecked directly, so a name without
    // an action would leave the old check mark standing. Exclusion is therefore off during the
    // loop. setChecked does not raise triggered, so the menu handlers are not entered again from
    // here.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *action : group->actions())
        action->setChecked(action->data().toString() == name);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

} // namespace

WindowAppearance::WindowAppearance(const Widgets &targets, QSettings *store, QObject *parent)
    : QObject(parent), widgets(targets), settings(store)
{
    // The order of these two calls is the order of the submenus; the first also creates the View
    // menu through viewMenu.
    buildThemeMenu();
    buildAccentMenu();
    connect(ColorSchemeHints::instance(), &ColorSchemeHints::colorSchemeChanged, this,
            &WindowAppearance::systemColorSchemeChanged);
}

void WindowAppearance::restore()
{
    // The theme's pass already colours the result list, at the first restore with accent still
    // empty, so Accent::find has to return an entry for an empty name too. applyAccent then
    // colours the list again with the stored name.
    applyTheme(settings->value(SettingsKey::theme, Theme::systemName).toString());
    applyAccent(settings->value(SettingsKey::accent, Accent::defaultName()).toString());
}

QMenu *WindowAppearance::viewMenu()
{
    // Created on first use and kept, so that both submenus land in the same View menu.
    if (!view)
        view = widgets.window->menuBar()->addMenu(tr("&View"));
    return view;
}

void WindowAppearance::buildThemeMenu()
{
    QMenu *themeMenu = viewMenu()->addMenu(tr("&Theme"));
    themeGroup = new QActionGroup(this);
    themeGroup->setExclusive(true);
    const QList<QPair<QString, QString>> themes = {
        {tr("&System"), Theme::systemName},
        {tr("&Light"), Theme::lightName},
        {tr("&Dark"), Theme::darkName},
    };
    for (const auto &[title, name] : themes) {
        QAction *action = themeMenu->addAction(title);
        action->setCheckable(true);
        // The data carries the untranslated name, which is what gets stored and compared; the
        // title changes with the language.
        action->setData(name);
        themeGroup->addAction(action);
    }
    // triggered is raised by the user's choice only, while toggled would also answer the check
    // marks that checkActionNamed sets.
    connect(themeGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { applyTheme(action->data().toString()); });
}

void WindowAppearance::buildAccentMenu()
{
    QMenu *accentMenu = viewMenu()->addMenu(tr("&Accent"));
    accentGroup = new QActionGroup(this);
    accentGroup->setExclusive(true);
    for (const Accent::Entry &entry : Accent::all()) {
        QAction *action = accentMenu->addAction(Accent::title(entry.name));
        action->setCheckable(true);
        action->setData(entry.name);
        accentGroup->addAction(action);
    }
    connect(accentGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { applyAccent(action->data().toString()); });
}

// The setting is stored before the scheme is requested, so that a change the request raises
// already finds the new theme in systemColorSchemeChanged.
void WindowAppearance::applyTheme(const QString &name)
{
    if (!storeSetting(settings, SettingsKey::theme, name))
        emit settingsUnsaved();
    checkActionNamed(themeGroup, name);
    ColorSchemeHints *hints = ColorSchemeHints::instance();
    switch (Theme::requestFor(name)) {
    case Theme::Request::Light:
        hints->setColorScheme(ColorSchemeHints::Scheme::Light);
        break;
    case Theme::Request::Dark:
        hints->setColorScheme(ColorSchemeHints::Scheme::Dark);
        break;
    case Theme::Request::FollowDesktop:
        hints->setColorScheme(ColorSchemeHints::Scheme::Unknown);
        break;
    }
    applyDark(Theme::isDark(name, hints->colorScheme() == ColorSchemeHints::Scheme::Dark));
}

void WindowAppearance::applyAccent(const QString &name)
{
    if (!storeSetting(settings, SettingsKey::accent, name))
        emit settingsUnsaved();
    accent = name;
    checkActionNamed(accentGroup, name);
    widgets.page->setAccent(name);
    updateAccentPalette();
}

// The tool bar's dark background is a colour written into its stylesheet as text, which does not
// follow a palette, so it has to be written anew.
void WindowAppearance::paletteChanged()
{
    updateToolbarStyle();
}

// The order matters. The flag comes first because the later steps read it, as does paletteChanged
// if the new palette brings it about. The palette precedes the tool bar, whose background is taken
// from it.
void WindowAppearance::applyDark(bool value)
{
    dark = value;
    applyPalette(dark);
    updateToolbarStyle();
    widgets.page->setDark(dark);
    updateAccentPalette();
}

void WindowAppearance::applyPalette(bool wantDark)
{
    // A window colour of lightness below 128 out of 255 counts as dark; #2e2e2e has 46. A palette
    // that already has the wanted shade is left alone, which keeps the platform's own colours.
    const bool paletteIsDark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    if (paletteIsDark == wantDark)
        return;
    // Starting from the style's standard palette drops the colours of an earlier dark palette; for
    // light it is used unchanged.
    QPalette palette = widgets.window->style()->standardPalette();
    if (wantDark) {
        const QColor window(Theme::darkColors.window);
        const QColor text(Theme::darkColors.text);
        const QColor dim(Theme::darkColors.dim);
        const QColor blue(Theme::darkColors.accentBlue);
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Base, QColor(Theme::darkColors.base));
        palette.setColor(QPalette::AlternateBase, window);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Button, window);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::ToolTipBase, window);
        palette.setColor(QPalette::ToolTipText, text);
        palette.setColor(QPalette::PlaceholderText, dim);
        palette.setColor(QPalette::Link, blue);
        palette.setColor(QPalette::Highlight, blue);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        // setColor without a group sets the role in all groups, so the disabled colours must
        // follow the general ones or they would be overwritten.
        palette.setColor(QPalette::Disabled, QPalette::Text, dim);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, dim);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, dim);
    }
    QApplication::setPalette(palette);
}

// Relies on dark and the application palette being up to date. In the light case the empty
// stylesheet removes the dark one and gives the bar back to the style.
void WindowAppearance::updateToolbarStyle()
{
    // The application palette for the window: before the event loop runs, a new application
    // palette has not reached the window's own palette yet.
    if (dark)
        widgets.toolBar->setStyleSheet(QStringLiteral("QToolBar { background:%1; border:0px; }")
                                           .arg(QApplication::palette(widgets.window)
                                                    .color(QPalette::Window)
                                                    .name(QColor::HexRgb)));
    else
        widgets.toolBar->setStyleSheet(QString());
    // The dark box (#252525) hardly differs from the bar (#2e2e2e): it gets a frame of its own.
    widgets.searchEdit->setStyleSheet(
        dark ? QStringLiteral("QLineEdit { margin-left: 6px; border:1px solid #7a7a7a; "
                              "border-radius:3px; padding:0px 4px; }")
             : QStringLiteral("QLineEdit { margin-left: 6px; }"));
}

void WindowAppearance::updateAccentPalette()
{
    const Accent::Entry &entry = Accent::find(accent);
    const QColor color(dark ? entry.darkColor : entry.lightColor);
    QPalette palette = widgets.resultList->palette();
    palette.setBrush(QPalette::All, QPalette::Highlight, color);
    // Black or white by contrast, not by lightness: white on Goldenrod or Tangerine reads worse
    // than black though both are darker than middle grey.
    palette.setBrush(QPalette::All, QPalette::HighlightedText, Contrast::textOn(color));
    widgets.resultList->setPalette(palette);
    widgets.resultList->viewport()->update();
}

// Only the system theme follows the desktop; a stored theme that is no theme name is not
// followed either.
void WindowAppearance::systemColorSchemeChanged()
{
    // The setting is the only record of the theme's name in this class; a missing one counts as
    // the system theme, as in restore.
    if (settings->value(SettingsKey::theme, Theme::systemName).toString() == Theme::systemName)
        applyDark(ColorSchemeHints::instance()->colorScheme() == ColorSchemeHints::Scheme::Dark);
}
