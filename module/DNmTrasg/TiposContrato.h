#pragma once

#include <QChar>

// The kind of contract (TIP_CONT) and the kind of its term (TIP_CNFJ) follow from each other.

/// The kind of contract that a term belongs to.
QChar TipoContratoDe(QChar tipCnfj);
/// The term itself when the kind of contract admits it, else 'N'.
QChar TipoFijoAdmitido(QChar tipCont, QChar tipCnfj);
