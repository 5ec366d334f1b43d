#include "framework/DebugMenu.h"

#include "platform/runtime/Events.h"

#include <QMenuBar>

std::unique_ptr<QMenu> CrearMenuDebug(QMenuBar& pMainMenu, std::function<void(bool)> pAlMarcar,
                                      std::function<void()> pAlPedirLog)
{
    auto menu = std::make_unique<QMenu>("Opciones");
    QAction* debug = menu->addAction("Debug");
    debug->setCheckable(true);
    Connect(debug, &QAction::triggered, menu.get(), std::move(pAlMarcar));
    Connect(menu->addAction("Log File"), &QAction::triggered, menu.get(), std::move(pAlPedirLog));
    pMainMenu.addMenu(menu.get());
    return menu;
}
