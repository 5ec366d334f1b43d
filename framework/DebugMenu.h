#pragma once

#include <QMenu>

#include <functional>
#include <memory>

class QMenuBar;

inline constexpr const char* MensajeSinArchivoLog =
    "No se ha definido nombre de archivo o no existe archivo en la ruta especificada";

/// Appends the menu "Opciones", with the check item "Debug" and the item "Log File". It leaves the bar when
/// it is destroyed.
std::unique_ptr<QMenu> CrearMenuDebug(QMenuBar& pMainMenu, std::function<void(bool)> pAlMarcar,
                                      std::function<void()> pAlPedirLog);
