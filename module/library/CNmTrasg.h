#pragma once

#include <QtGlobal>

// The library's entries. Those that end in W take and give plain zero-terminated texts, the others
// automation strings. A null pointer is an empty text. What the load and CambiarTamanoW raise reaches the
// host.

extern "C" {

/// Creates the module's objects, and returns the window handle of its form, which is still hidden.
quint32 VOpLoadDll(qint32 sinUso, const char16_t* protocolo, const char16_t* alias, const char16_t* servidor,
                   const char16_t* usuario, const char16_t* clave, const char16_t* empresa,
                   const char16_t* parametros, const char16_t* version);
quint32 VOpLoadDllW(qint32 sinUso, const char16_t* protocolo, const char16_t* alias, const char16_t* servidor,
                    const char16_t* usuario, const char16_t* clave, const char16_t* empresa,
                    const char16_t* parametros, const char16_t* version);
/// Closes the form and frees everything. In the middle of a run, a load or a dialog it waits for their end:
/// the library must then stay in memory until the form is gone.
void VOpUnLoadDll();

/// These do nothing while the module is not loaded.
void CambiarTamano(qint32 ancho, qint32 alto);
void CambiarTamanoW(const char16_t* ancho, const char16_t* alto);
void CambiarAltura(qint32 alto);

/// The caller frees these three,
char16_t* getServerGuidNet();
char16_t* getServerNameNet();
char16_t* getServerPublicT();
/// and never these.
void getServerGuidNetW(const char16_t** texto);
void getServerNameNetW(const char16_t** texto);
void getServerPublicTW(const char16_t** texto);
}
