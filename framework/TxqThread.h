#pragma once

#include "platform/remote/SDCOMConnection.h"

#include <atomic>
#include <thread>

/// A worker's own copy of what it needs to log in and to make its call.
struct TSesionHilo {
    QString Protocolo;
    QString ParSrv;
    VariantArray Login;
    /// The server's function; when empty, its method Procesar.
    QString Funcion;
    bool DebugMode = false;
};

/// Sends one work package to the server, over a connection and a session of its own. It shares nothing with
/// the main thread, which reads its results once it has been joined.
class TxqThread {
public:
    /// Starts at once. The base connection only tells it where the server is.
    TxqThread(int pThreadId, const SDCOMConnection& pBase, TSesionHilo pSesion, Variant pDataIn);
    /// Ends it by force when it is still working.
    ~TxqThread();
    Q_DISABLE_COPY_MOVE(TxqThread)

    const int ThreadId;

    int ThInResult = 0;
    QString ThStError;
    /// The line for the error report; empty when the package succeeded.
    QString ThLineaError;
    Variant ThDataOut;
    QString ThLog;
    QString thXMLErrors;
    bool Cancelado = false;
    int TotalRegistros = 0;

    /// Its work is over; the main thread is woken when that happens.
    bool Terminado() const { return FTerminado; }
    /// Cuts its connection, which ends a blocked call at once.
    void Abortar() { ThDcomCnction.Abort(); }
    void Unir();

private:
    void run();
    void Execute();
    void IniciarSesion();
    void LlamarFuncion();

    const TSesionHilo FSesion;
    const Variant ThDataIn;
    SDCOMConnection ThDcomCnction;
    std::atomic<bool> FTerminado = false;
    /// Last, so that it starts once all the rest is in place.
    std::thread FHilo;
};
