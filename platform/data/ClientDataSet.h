#pragma once

#include "platform/data/DataSet.h"

/// A dataset whose content can be kept and sent as an XML data packet.
class ClientDataSet : public DataSet {
    Q_OBJECT

public:
    using DataSet::DataSet;

    /// Its rows come from no server.
    virtual bool IsLocal() const { return true; }
    /// The SQL that its rows come from.
    virtual QString CommandText() const { return {}; }

    /// Opens it empty, whatever it held. Declared fields, labels and bindings stay, and no handler runs.
    void CreateDataSet();

    /// The fields and the posted rows.
    QString XMLData() const;
    /// Loads a packet, running no handler. A damaged one raises and leaves the dataset as it was, and so
    /// does one with a value that its own packet couldn't carry.
    void SetXMLData(const QString& packet);
    /// The same from a file's bytes, in the encoding that they declare.
    void SetXMLData(const QByteArray& packet);
};
