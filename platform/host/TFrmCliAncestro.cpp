/*
 * Gives a window its server connection, its login and its way of showing errors. The constructor
 * copies launch values into the session and prepares the connection; FormCreate opens it, its
 * AfterConnect runs Login, and ExecRemoteFunction carries calls to the server. The event handler
 * turns Qt's events into the form's own methods and holds back closing during an operation.
 */
#include "platform/host/TFrmCliAncestro.h"

#include "platform/host/Session.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/BoundEdit.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>

TFrmCliAncestro::TFrmCliAncestro()
    : formerDisplay_(
          SetExceptionDisplay([this](const Exception& exception) { AppException(this, exception); }))
{
    gStCodiUsua = Trim(gStParUsu);
    gStPassUsua = gStParPas;
    gStCodiEmpr = Trim(gStParEmp);
    gStDirIP = "127.0.0.1";
    // Zero makes the first login of this form store its own number.
    gInSessionID = 0;

    setWindowTitle(Application().Title);
    DCOMCnction.setObjectName("DCOMCnction");
    DCOMCnction.ServerGUID = gStServerGUID;
    DCOMCnction.ServerName = gStServerName;
    DCOMCnction.AfterConnect = [this] { Login(); };
    if (gStProtocolo != "DCOM")
        DCOMCnction.Address = gStParSrv;
    CdsTemporal.RemoteServer = &DCOMCnction;
}

TFrmCliAncestro::~TFrmCliAncestro()
{
    // The display set in the constructor captures this form, so it must not outlast it.
    SetExceptionDisplay(std::move(formerDisplay_));
}

void TFrmCliAncestro::Login()
{
    DCOMCnction.AppServer().Set_Appserver(gStProtocolo, gStParSrv);
    const VariantArray login{gStAliasCnx,    gStCodiUsua,           gStPassUsua,
                             gStTipoUsuario, StrToInt(gStCodiEmpr), gStNombProg,
                             gStDirIP,       gStProtocolo,          "N"};
    Variant output;
    QString error;
    if (DCOMCnction.AppServer().ProgramLogin(login, output, error) != 0)
        throw Exception("Error al iniciar sesión: " + error);

    // The run log is filed under the first number, so a login after a dropped connection keeps it.
    if (gInSessionID == 0)
        gInSessionID = output.At(0).AsInteger();
    gStTipoUsuario = output.At(1).AsString();
}

int TFrmCliAncestro::ExecRemoteFunction(const QString& name, const Variant& input, Variant& output,
                                        QString& error)
{
    // Emptied first, so that a failed call leaves no earlier result behind. The input must
    // therefore not be the same object as the output.
    output = VariantArray();
    try {
        Variant reply;
        // The name goes before the inputs, and the error text comes before the outputs: F with [1,
        // 2] sends [F, 1, 2], and a reply of [E, 5] gives the error E and the output [5].
        const int result = DCOMCnction.AppServer().Generic(VariantArray{name} + input.Elements(), reply);
        error = reply.Elements().value(0).AsString();
        output = reply.Elements().mid(1);
        return result;
    } catch (const Exception& failure) {
        // An exception becomes the result 1 with its message, so callers have a single way to
        // learn of a failure.
        error = failure.Message();
        return 1;
    }
}

void TFrmCliAncestro::AppException(QObject* /*sender*/, const Exception& exception)
{
    ShowMessage(exception.Message(), windowTitle(), Prompt::Error);
}

void TFrmCliAncestro::PropagateEnable(QWidget* control, bool enable, const QColor& enabledColour,
                                      const QColor& disabledColour)
{
    // Qt hands both down to the controls inside, and remembers which of them were disabled on their own.
    control->setEnabled(enable);
    // An invalid colour leaves the palette as it is.
    if (const QColor& colour = enable ? enabledColour : disabledColour; colour.isValid()) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, colour);
        control->setPalette(palette);
    }
}

void TFrmCliAncestro::CambiarTamano(int width, int height)
{
    resize(width, height);
}

void TFrmCliAncestro::CambiarAltura(int height)
{
    resize(width(), height);
}

void TFrmCliAncestro::FormCreate()
{
    DCOMCnction.Open();
}

void TFrmCliAncestro::FormClose()
{
    DCOMCnction.Close();
}

bool TFrmCliAncestro::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (!InNestedLoop())
            Guarded([this] { FormActivate(); });
        break;
    case QEvent::Resize: Guarded([this] { FormResize(); }); break;
    case QEvent::Close:
        // A form already closed skips both branches and accepts the event, even in a nested loop.
        if (!closed_ && InNestedLoop())
            ShowWhileBusy("Hay una operación en curso: la ventana se podrá cerrar cuando termine.",
                          windowTitle(), Prompt::Information);
        else if (!closed_)
            closed_ = CommitFocusedEditor() && Guarded([this] { FormClose(); });
        event->setAccepted(closed_);
        return true;
    default: break;
    }
    return QWidget::event(event);
}
