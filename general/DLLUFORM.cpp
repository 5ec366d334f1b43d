/*
 * Runs a modal lookup over a query and copies columns of the accepted row into the caller's list
 * and, if it is in edit, into a record. EjecutarCaptura hands a button's settings to the shared
 * dialog; MostrarCaptura stores them, opens CdsTmp without rows, lets FormShow run the real query
 * and waits for the user. Searching moves CdsTmp's current row, and accepting reads that row
 * through TomarValor, which pairs FVariables with FDestino by position. The settings have to be
 * stored before CdsTmp opens, since its AfterOpen handler reads FTitulos.
 */
#include "general/DLLUFORM.h"

#include "forms/general/ui_DLLUFORM.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Glyphs.h"
#include "platform/ui/Prompts.h"

QPointer<TCaptura> Captura;

namespace {

/// What a target field's Tag is raised by while it receives its value, so that its rules can tell.
constexpr int MarcaDeCaptura = 1000;

QString Normalizar(const QString& nombre)
{
    return UpperCase(Trim(nombre));
}

QString TextoDe(const Field& columna)
{
    return Unpadded(columna.AsString()).toString();
}

/// The values of a record in edit; none otherwise.
VariantArray ValoresDe(const DataSet* registro)
{
    VariantArray valores;
    if (registro && registro->IsEditing())
        for (const Field* campo : registro->Fields())
            valores << campo->Value();
    return valores;
}

// Expects the list that ValoresDe made from the same record, since values and fields are matched
// by position. An empty list, as for a null record or one not in edit, changes nothing and leaves
// the pointer untouched.
void Restaurar(DataSet* registro, const VariantArray& valores)
{
    for (qsizetype i = 0; i < valores.size(); ++i) {
        Field& campo = *registro->Fields()[i];
        // Former values go back without the field's validation, which could refuse one halfway
        // through; the guard has to live until after Set.
        const auto sinValidar = campo.WithoutValidation();
        if (campo.Value() != valores[i])
            campo.Set(valores[i]);
    }
}

} // namespace

void EjecutarCaptura(TVPField& Button)
{
    // Captura has to point to a living dialog by now. FBoAbrir and FBoton are set first because
    // FormShow and TomarValorDeBusqueda read them while MostrarCaptura is still running.
    Captura->FBoAbrir = Button.Tag == 0;
    Captura->FBoton = &Button;
    Captura->MostrarCaptura(Button.Servidor, Button.DataSet, Button.SQL, Button.Variables, Button.Destino,
                            Button.Valores, Button.Titulos, Button.Titulo);
}

TCaptura::TCaptura(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::Captura>())
{
    ui->setupUi(this);
    ui->ImgLogo->setPixmap(SuiteLogo());
    ui->SpeedButton1->setIcon(SearchIcon());
    BindControls(*this, {&Datos1});

    CdsTmp.AfterOpen = [this] { CdsTmpAfterOpen(); };
    Connect(&Datos1, &SDataSource::DataChanged, this, [this] { Datos1DataChange(); });
    Connect(ui->CmbCampos, &QComboBox::activated, this, [this] { CmbCamposClick(); });
    Connect(ui->edtBusqueda, &QLineEdit::textChanged, this, [this] { edtBusquedaChange(); });
    Connect(ui->SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    Connect(ui->DBGrid1, &TVorelaDBgrid::DblClick, this, [this] { DBGrid1DblClick(); });
    Connect(ui->BitBtnAceptar, &QPushButton::clicked, this, [this] { BitBtnAceptarClick(); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TCaptura::~TCaptura() = default;

bool TCaptura::MostrarCaptura(SDCOMConnection* Servidor, DataSet* pDataSet, const QStringList& SQL,
                              const QStringList& Variables, const QStringList& Destino, QStringList& Valores,
                              const QStringList& Titulos, const QString& Titulo)
{
    FVariables = Variables;
    FValores.clear();
    FDestino = Destino;
    FTitulos = Titulos;
    FDataSet = pDataSet;
    setWindowTitle(Titulo);
    CdsTmp.RemoteServer = Servidor;

    const auto cerrar = qScopeGuard([this] { CdsTmp.Close(); });
    AbrirSinFilas(SQL);
    FormShow();
    const bool aceptada = ShowModal(*this);
    // After a cancel or a refused value FValores is empty, and the caller's list keeps what it
    // had.
    if (!FValores.isEmpty())
        Valores = FValores;
    return aceptada;
}

void TCaptura::AbrirSinFilas(const QStringList& SQL)
{
    if (IsBlank(Formats().ShortDateFormat))
        Formats().ShortDateFormat = "dd/MM/yyyy";

    CdsTmp.SetSQL(JoinLines(SQL));
    ui->VSDBQbe1->SetDataset(&CdsTmp);
    // The added condition holds for no row, so the query brings its columns alone. "SELECT A FROM
    // T" gets " WHERE 1=0"; a text with WHERE anywhere in it, in either case, gets " AND 1=0".
    ui->VSDBQbe1->Tag = CdsTmp.SQL().contains("WHERE", Qt::CaseInsensitive) ? 1 : 0;
    ui->VSDBQbe1->Vquery(ui->VSDBQbe1->Tag == 0 ? " WHERE 1=0" : " AND 1=0");
}

void TCaptura::FormShow()
{
    ui->LblVersion->setText("Versión " + FormatDateTime("YY", Today()) + ".0 " +
                            FormatDateTime("yyyy", Today()));
    if (FBoAbrir)
        ui->VSDBQbe1->Vquery({});
    else
        ui->VSDBQbe1->AskAndQuery();

    QList<Choice> campos;
    for (const Field* campo : CdsTmp.Fields())
        campos << Choice{campo->Name, FTitulos.value(campo->Index(), campo->Name)};
    ui->CmbCampos->SetChoices(campos);
    ui->CmbCampos->setCurrentIndex(0);
    CmbCamposClick();
    ui->edtBusqueda->setFocus();
}

void TCaptura::CdsTmpAfterOpen()
{
    // Titles are matched to columns by position, so they are used only when the counts agree.
    // Without titles the columns keep their own labels, and no message appears.
    if (FTitulos.size() == CdsTmp.Fields().size())
        for (Field* campo : CdsTmp.Fields())
            campo->DisplayLabel = FTitulos[campo->Index()];
    else if (!FTitulos.isEmpty())
        ShowMessage("[Error en TITULOS][Falta definicion de titulos]");
    ui->DBGrid1->LayOutColumns();
}

void TCaptura::Datos1DataChange()
{
    ui->BitBtnAceptar->setEnabled(CdsTmp.RecordCount() > 0);
}

// Searching

void TCaptura::CmbCamposClick()
{
    ui->edtBusqueda->clear();
    ui->edtValor->clear();
}

void TCaptura::edtBusquedaChange()
{
    const QString texto = ui->edtBusqueda->text();
    const Field* columna = CdsTmp.FindField(ui->CmbCampos->Code());
    if (texto.isEmpty() || !columna) {
        FStBusqueda.clear();
        return;
    }

    Variant buscado = texto;
    try {
        if (!columna->IsText())
            buscado = columna->Parse(texto);
    } catch (const Exception&) {
        // Setting the text calls this method again through textChanged, now with the last text
        // that could be read. In a numeric column, "12" followed by "12x" goes back to "12" and
        // searches for that once more.
        ui->edtBusqueda->setText(FStBusqueda);
        ui->edtValor->clear();
        return;
    }
    FStBusqueda = texto;
    CdsTmp.Locate(columna->Name, buscado, DataSet::PartialKey | DataSet::CaseInsensitive);
}

void TCaptura::SpeedButton1Click()
{
    // The same text again changes nothing in the edit, but the user may have moved away from its row.
    if (ui->edtBusqueda->text() == ui->edtValor->text())
        edtBusquedaChange();
    else
        ui->edtBusqueda->setText(ui->edtValor->text());
}

// Accepting

void TCaptura::DBGrid1DblClick()
{
    if (CdsTmp.RecordCount() > 0)
        BitBtnAceptarClick();
}

void TCaptura::BitBtnAceptarClick()
{
    // Taken before the first field is written, because a refusal at the third line has to undo the
    // first two as well.
    const VariantArray anteriores = ValoresDe(FDataSet);
    const bool tomados = Guarded([this] {
        qsizetype linea = 0;
        while (linea < FVariables.size() && TomarValor(linea))
            ++linea;
    });
    if (!tomados) {
        FValores.clear();
        Restaurar(FDataSet, anteriores);
    }
    done(tomados ? Accepted : Rejected);
}

/// False after telling the user of a fault in the button's set-up.
bool TCaptura::TomarValor(qsizetype pInLinea)
{
    const auto detener = [](const QString& mensaje) {
        ShowMessage(mensaje);
        return false;
    };
    const QString numero = QString::number(pInLinea + 1);

    const QString variable = Normalizar(FVariables[pInLinea]);
    if (variable.isEmpty())
        return detener("[Error en VARIABLES][Linea (" + numero + ") vacia ]");
    if (FDataSet && !CdsTmp.FindField(variable))
        return detener("[Error en VARIABLES][no existe variable <" + variable + "> en Query ]");
    FValores << TextoDe(CdsTmp[variable]);
    if (!FDataSet)
        return true;

    // Past the end of the list value() gives an empty text, so a Destino shorter than Variables
    // leads to the same message as a blank line.
    const QString destino = Normalizar(FDestino.value(pInLinea));
    if (destino.isEmpty())
        return detener("[Error en DESTINO][Linea (" + numero + ") vacia ]");
    if (FDataSet->IsEditing()) {
        // LookUpValue is renewed before the field is set, so that whatever Set triggers already
        // finds the new one.
        TomarValorDeBusqueda();
        Field& campo = FDataSet->FieldByName(destino);
        // A Tag of 5 reads 1005 during Set and is 5 again afterwards, even when Set raises.
        const QScopedValueRollback marca(campo.Tag, campo.Tag + MarcaDeCaptura);
        campo.Set(FValores.last());
    }
    return true;
}

void TCaptura::TomarValorDeBusqueda()
{
    if (!FBoton)
        return;

    if (FBoton->LookUpField.isEmpty())
        FBoton->LookUpValue.clear();
    else if (const Field* columna = CdsTmp.FindField(Trim(FBoton->LookUpField)))
        FBoton->LookUpValue = TextoDe(*columna);
    else
        ShowMessage(" Error de parametrización de componente [" + FBoton->Name() + "] campo LookUpField [" +
                        FBoton->LookUpField + "] no encontrado en query de consulta ",
                    {}, Prompt::Error);
}
