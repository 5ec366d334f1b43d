-- What runs leave behind. It lives in a file of its own, so that it can be written and read while a
-- run holds the database, and survives the run's rollback.

-- One row: the last session number handed out by any server of this database.
CREATE TABLE GN_SESIO (
    RMT_SESI integer NOT NULL
);
INSERT INTO GN_SESIO VALUES (0);

-- The run log. RMT_LOGP is the session and RMT_THRD the package.
CREATE TABLE GN_DLOGE (
    ACT_USUA char(8) COLLATE RTRIM,
    ACT_HORA datetime,
    ACT_ESTA char(1) COLLATE RTRIM,
    COD_EMPR smallint,
    RMT_LOGP integer,
    COD_USUA char(8) COLLATE RTRIM,
    COD_PROG char(8) COLLATE RTRIM,
    FEC_PROC datetime,
    RMT_ERRO integer PRIMARY KEY,
    RMT_THRD integer,
    TXT_ERRO text COLLATE RTRIM
);
CREATE INDEX GN_DLOGE_SESSION ON GN_DLOGE (RMT_LOGP, COD_EMPR);

-- The run log's header.
CREATE TABLE GN_LOGPR (
    COD_EMPR smallint NOT NULL,
    RMT_LOGP integer NOT NULL,
    COD_USUA char(8) COLLATE RTRIM,
    COD_PROG char(8) COLLATE RTRIM,
    FEC_PROC datetime,
    PRIMARY KEY (RMT_LOGP, COD_EMPR)
);

-- The process register: NRO_REGI records of NUM_RGPR are done in the session RMT_IPRO.
CREATE TABLE GN_RGPRO (
    RMT_IPRO integer NOT NULL,
    COD_EMPR smallint NOT NULL,
    COD_USUA char(8) COLLATE RTRIM,
    COD_PROG char(8) COLLATE RTRIM,
    COD_EMPL float,
    NOM_EMPL varchar(128) COLLATE RTRIM,
    NRO_REGI integer,
    RES_RGPR varchar(1) COLLATE RTRIM,
    DES_RGPR varchar(255) COLLATE RTRIM,
    FEC_RGPR datetime,
    NUM_RGPR float,
    PRIMARY KEY (RMT_IPRO, COD_EMPR)
);

-- Process totals, which clients delete together with the register.
CREATE TABLE GN_TOTRG (
    RMT_IPRO integer NOT NULL,
    COD_EMPR smallint NOT NULL,
    COD_USUA char(8) COLLATE RTRIM,
    COD_PROG char(8) COLLATE RTRIM,
    NUM_RGPR float,
    PRIMARY KEY (RMT_IPRO, COD_EMPR)
);
