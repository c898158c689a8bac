#pragma once

#include <QObject>
#include <QString>

class DictBrowser;
class QActionGroup;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QSettings;
class QToolBar;

// The window's look: the View menu's Theme and Accent submenus, the colour scheme asked of the
// desktop, the application palette, the tool bar's style, the page stylesheet's shade and the
// accent of the selected result row. Every choice is stored in the window's settings at once.
class WindowAppearance : public QObject
{
    Q_OBJECT

public:
    // The widgets it dresses; all of them must outlive it (they are the window's).
    struct Widgets
    {
        QMainWindow *window = nullptr;
        QToolBar *toolBar = nullptr;
        QLineEdit *searchEdit = nullptr;
        DictBrowser *page = nullptr;
        QListWidget *resultList = nullptr;
    };

    // Adds View ▸ Theme and View ▸ Accent to the window's menu bar and follows the desktop's
    // colour scheme from then on; nothing is applied until restore.
    WindowAppearance(const Widgets &widgets, QSettings *settings, QObject *parent);

    // Applies the stored theme, then the stored accent.
    void restore();
    void applyTheme(const QString &name);
    void applyAccent(const QString &name);
    // The window's palette changed (by the platform or by the theme): the tool bar follows.
    void paletteChanged();

    bool isDark() const { return dark; }
    QString accentName() const { return accent; }
    // The View menu, made on first use; the window adds its own items after Theme and Accent.
    QMenu *viewMenu();

signals:
    // A theme or accent could not be written to the settings store.
    void settingsUnsaved();

private slots:
    void systemColorSchemeChanged();

private:
    void buildThemeMenu();
    void buildAccentMenu();
    void applyDark(bool dark);
    void applyPalette(bool dark);
    void updateToolbarStyle();
    void updateAccentPalette();

    Widgets widgets;
    QSettings *settings = nullptr;
    QMenu *view = nullptr;
    QActionGroup *themeGroup = nullptr;
    QActionGroup *accentGroup = nullptr;
    bool dark = false;
    QString accent;
};
