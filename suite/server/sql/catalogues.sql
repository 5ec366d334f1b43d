-- The suite's settings and each company's catalogues.
--
-- The declared types are what clients see: char(n) is a fixed text, varchar(n) a text and text a memo.
-- Texts are stored without padding and compared ignoring it; dates are ISO text.

-- Companies. GRU_EMPR is "S" for a member of a company group; BMP_REPO is the logo of its reports.
CREATE TABLE GN_EMPRE (
    COD_EMPR smallint NOT NULL,
    NOM_EMPR char(60) COLLATE RTRIM,
    NIT_EMPR char(15) COLLATE RTRIM,
    PAI_EMPR smallint,
    GRU_EMPR char(1) COLLATE RTRIM,
    BMP_REPO blob,
    PRIMARY KEY (COD_EMPR)
);

-- Who may log in.
CREATE TABLE GN_USUAR (
    COD_USUA char(8) NOT NULL COLLATE RTRIM,
    NOM_USUA varchar(60) COLLATE RTRIM,
    TIP_USUA char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_USUA)
);

-- Programs of the suite. RUT_PROG is the path of one that is installed.
CREATE TABLE GN_PROGR (
    COD_PROG char(8) NOT NULL COLLATE RTRIM,
    NOM_PROG varchar(60) COLLATE RTRIM,
    RUT_PROG varchar(255) COLLATE RTRIM,
    PRIMARY KEY (COD_PROG)
);

-- Modules of the suite. INS_MODU is "S" for one that is installed.
CREATE TABLE GN_MODUL (
    INI_MODU char(2) NOT NULL COLLATE RTRIM,
    NOM_MODU varchar(40) COLLATE RTRIM,
    INS_MODU char(1) COLLATE RTRIM,
    PRIMARY KEY (INI_MODU)
);

-- Tables of the suite, named by COD_VTAB. USA_SUSP is "S" for those that take part in a substitution.
CREATE TABLE GN_VTABL (
    PRI_VTAB smallint,
    COD_VTAB char(30) NOT NULL COLLATE RTRIM,
    NOM_VTAB varchar(80) COLLATE RTRIM,
    TIP_VTAB char(1) COLLATE RTRIM,
    USA_SUSP char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_VTAB)
);

-- The highest record number handed out. Its inserts rely on the order of the columns.
CREATE TABLE GN_CORMT (
    COD_EMPR smallint NOT NULL,
    NOM_TABL char(30) NOT NULL COLLATE RTRIM,
    RMT_MAXI integer,
    PRIMARY KEY (COD_EMPR, NOM_TABL)
);

-- Flags that a process leaves behind.
CREATE TABLE GN_DLOGF (
    ACT_USUA char(8) COLLATE RTRIM,
    ACT_HORA datetime,
    ACT_ESTA char(1) COLLATE RTRIM,
    COD_EMPR smallint NOT NULL,
    RMT_LOGP integer,
    COD_USUA char(8) COLLATE RTRIM,
    COD_PROG char(8) COLLATE RTRIM,
    FEC_PROC datetime,
    RMT_FLAG integer NOT NULL,
    TXT_FLAG text COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, RMT_FLAG)
);

-- Countries.
CREATE TABLE GN_PAISE (
    COD_PAIS smallint NOT NULL,
    NOM_PAIS varchar(40) COLLATE RTRIM,
    ABR_PAIS varchar(8) COLLATE RTRIM,
    IND_PAIS integer,
    COD_MONE smallint,
    ACT_USUA varchar(8) COLLATE RTRIM,
    ACT_HORA datetime,
    ACT_ESTA varchar(1) COLLATE RTRIM,
    PRIMARY KEY (COD_PAIS)
);

-- Departments (COD_MPIO 0), municipalities (COD_LOCA 0) and localities.
CREATE TABLE GN_DIVIP (
    COD_PAIS smallint NOT NULL,
    COD_DPTO smallint NOT NULL,
    COD_MPIO smallint NOT NULL,
    COD_LOCA smallint NOT NULL,
    NOM_MPIO varchar(30) COLLATE RTRIM,
    PRIMARY KEY (COD_PAIS, COD_DPTO, COD_MPIO, COD_LOCA)
);

-- Settings of the country (COD_INTE) in which a company operates, its PAI_EMPR.
CREATE TABLE GN_PAPAI (
    COD_INTE smallint NOT NULL,
    NAC_IONA varchar(30) COLLATE RTRIM,
    PRIMARY KEY (COD_INTE)
);

-- Organisation trees.
CREATE TABLE GN_ARBOL (
    COD_EMPR smallint NOT NULL,
    COD_ARBO smallint NOT NULL,
    IDE_ARBO char(2) NOT NULL COLLATE RTRIM,
    NOM_ARBO char(40) COLLATE RTRIM,
    CAN_NIVE smallint,
    CAP_FIJA char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_ARBO, IDE_ARBO)
);

-- The names of the codes of each level of a tree.
CREATE TABLE GN_NIVEL (
    COD_EMPR smallint NOT NULL,
    COD_ARBO smallint NOT NULL,
    IDE_ARBO char(2) NOT NULL COLLATE RTRIM,
    NUM_NIVE smallint NOT NULL,
    COD_NIVE smallint NOT NULL,
    IDE_NIVE integer NOT NULL DEFAULT 0,
    NOM_NIVE char(90) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_ARBO, IDE_ARBO, NUM_NIVE, COD_NIVE, IDE_NIVE)
);

-- The nodes of the trees. RMT_ANTE is the parent, 0 for a root.
CREATE TABLE GN_ANIVE (
    COD_EMPR smallint NOT NULL,
    COD_ARBO smallint,
    IDE_ARBO char(2) COLLATE RTRIM,
    RMT_ANIV integer NOT NULL,
    RMT_ANTE integer,
    NUM_NIVE smallint,
    COD_NIVE smallint,
    IDE_NIVE integer DEFAULT 0,
    PRIMARY KEY (COD_EMPR, RMT_ANIV)
);
CREATE INDEX GN_ANIVE_CHILDREN ON GN_ANIVE (COD_EMPR, COD_ARBO, IDE_ARBO, RMT_ANTE);

-- Cost centres.
CREATE TABLE GN_CCOST (
    COD_EMPR smallint NOT NULL,
    COD_CCOS smallint NOT NULL,
    NOM_CCOS char(45) COLLATE RTRIM,
    IND_ACTI char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_CCOS)
);

-- The accounting tree. TAR_CODI is 1 for areas, 2 for branches and 4 for projects.
CREATE TABLE IC_ARBOL (
    EMP_CODI smallint NOT NULL,
    TAR_CODI smallint NOT NULL,
    ARB_CONT integer NOT NULL,
    ARB_CODI char(15) COLLATE RTRIM,
    ARB_NOMB varchar(40) COLLATE RTRIM,
    PRIMARY KEY (EMP_CODI, TAR_CODI, ARB_CONT)
);

-- Payroll settings. TIP_PLAN is the kind of staffing plan: "F", "G" or "S", or "N" for none.
CREATE TABLE NM_PARAM (
    COD_EMPR smallint NOT NULL,
    TIP_PLAN char(1) COLLATE RTRIM,
    SAL_MINI float,
    SUB_TRAN float,
    PRIMARY KEY (COD_EMPR)
);

-- Contract settings: salary control, post quota control and salary regime, each on when "S".
CREATE TABLE NM_EPARC (
    COD_EMPR smallint NOT NULL,
    CTR_VSCA char(1) COLLATE RTRIM,
    CTR_CCAO char(1) COLLATE RTRIM,
    VAL_CAAX char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR)
);

-- Accounting settings. EXC_SUSE "S" hides branch 0.
CREATE TABLE NM_PARIC (
    COD_EMPR smallint NOT NULL,
    DIS_CCOS char(1) COLLATE RTRIM,
    EXC_SUSE char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR)
);

-- What a user may see and change in a contract, each granted when "S". No row grants everything.
CREATE TABLE NM_PECTR (
    COD_USUA char(8) NOT NULL COLLATE RTRIM,
    PER_VIES char(1) COLLATE RTRIM,
    PER_MODS char(1) COLLATE RTRIM,
    PER_VIE1 char(1) COLLATE RTRIM,
    PER_MOD1 char(1) COLLATE RTRIM,
    PER_VIE2 char(1) COLLATE RTRIM,
    PER_MOD2 char(1) COLLATE RTRIM,
    PER_VIE3 char(1) COLLATE RTRIM,
    PER_MOD3 char(1) COLLATE RTRIM,
    VIS_ARNO char(1) COLLATE RTRIM,
    CAM_CARG char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_USUA)
);

-- Pay concepts.
CREATE TABLE NM_CONCE (
    COD_EMPR smallint NOT NULL,
    COD_CONC smallint NOT NULL,
    NOM_CONC char(40) COLLATE RTRIM,
    ABR_CONC varchar(15) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_CONC)
);

-- Which concepts are the fixed concepts 1 to 3.
CREATE TABLE NM_PARCO (
    COD_EMPR smallint NOT NULL,
    COD_CON1 smallint,
    COD_CON2 smallint,
    COD_CON3 smallint,
    PRIMARY KEY (COD_EMPR)
);

-- Which concepts are the fixed concepts 4 to 15.
CREATE TABLE NM_POCOF (
    COD_EMPR smallint NOT NULL,
    CON_FIJ4 smallint,
    CON_FIJ5 smallint,
    CON_FIJ6 smallint,
    CON_FIJ7 smallint,
    CON_FIJ8 smallint,
    CON_FIJ9 smallint,
    CON_FI10 smallint,
    CON_FI11 smallint,
    CON_FI12 smallint,
    CON_FI13 smallint,
    CON_FI14 smallint,
    CON_FI15 smallint,
    PRIMARY KEY (COD_EMPR)
);

-- Variables that a contract may have.
CREATE TABLE NM_VARIA (
    COD_EMPR smallint NOT NULL,
    COD_VARI char(8) NOT NULL COLLATE RTRIM,
    NOM_VARI varchar(80) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_VARI)
);

-- States of employees and posts. AFE_NOMI is "S" for those that affect the payroll.
CREATE TABLE NM_ESCAR (
    COD_EMPR smallint NOT NULL,
    COD_ESCA char(5) NOT NULL COLLATE RTRIM,
    NOM_ESCA char(40) COLLATE RTRIM,
    AFE_NOMI char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_ESCA)
);

-- Movements and leaving reasons.
CREATE TABLE NM_MDEJA (
    COD_EMPR smallint NOT NULL,
    COD_MDEJ char(5) NOT NULL COLLATE RTRIM,
    NOM_MDEJ char(40) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_MDEJ)
);

-- Work centres.
CREATE TABLE NM_CENTP (
    COD_EMPR smallint NOT NULL,
    COD_CENP smallint NOT NULL,
    NOM_CENP char(50) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_CENP)
);

-- Payroll classes.
CREATE TABLE NM_TNOMI (
    COD_EMPR smallint NOT NULL,
    COD_TNOM smallint NOT NULL,
    NOM_TNOM char(50) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_TNOM)
);

-- Prototype groups. TIP_CALE is their calendar: "C" commercial, "A" actual days.
CREATE TABLE NM_GPROT (
    COD_EMPR smallint NOT NULL,
    COD_GPRO smallint NOT NULL,
    NOM_GPRO char(50) COLLATE RTRIM,
    TIP_CALE char(1) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_GPRO)
);

-- Risk areas.
CREATE TABLE SO_AREAS (
    COD_EMPR smallint NOT NULL,
    COD_AREA integer NOT NULL,
    NOM_AREA char(50) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_AREA)
);

-- Banks, funds and insurers (COD_SUCU 0) and their branches.
CREATE TABLE NM_ENTID (
    COD_EMPR smallint NOT NULL,
    TIP_ENTI char(3) NOT NULL COLLATE RTRIM,
    COD_ENTI smallint NOT NULL,
    COD_SUCU smallint NOT NULL,
    NOM_ENTI char(40) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, TIP_ENTI, COD_ENTI, COD_SUCU)
);

-- Posts. NUM_CARG is the number of places.
CREATE TABLE BI_CARGO (
    COD_EMPR smallint NOT NULL,
    COD_CARG char(6) NOT NULL COLLATE RTRIM,
    NOM_CARG char(40) COLLATE RTRIM,
    GRA_CARG smallint,
    COD_NIVE smallint,
    IND_ACTI char(1) COLLATE RTRIM,
    NUM_CARG smallint,
    SUE_BASI float,
    SUE_MAXI float,
    PRIMARY KEY (COD_EMPR, COD_CARG)
);

-- Groupings of posts.
CREATE TABLE BI_ACARG (
    COD_EMPR smallint NOT NULL,
    COD_ACAR smallint NOT NULL,
    NOM_ACAR char(40) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_ACAR)
);

-- Additional contract clauses.
CREATE TABLE NM_CLADC (
    COD_EMPR smallint NOT NULL,
    COD_CLAD smallint NOT NULL,
    DES_CRIP varchar(255) COLLATE RTRIM,
    PRIMARY KEY (COD_EMPR, COD_CLAD)
);

-- The clauses of each post.
CREATE TABLE NM_DCLCA (
    COD_EMPR smallint NOT NULL,
    COD_CARG char(6) NOT NULL COLLATE RTRIM,
    COD_CLAD smallint NOT NULL,
    PRIMARY KEY (COD_EMPR, COD_CARG, COD_CLAD)
);

-- The staffing plan: a post at a node of the organisation.
CREATE TABLE AC_PLANT (
    COD_EMPR smallint NOT NULL,
    RMT_PLAN integer NOT NULL,
    COD_CARG char(6) COLLATE RTRIM,
    COD_ARBO smallint,
    IDE_ARBO char(2) COLLATE RTRIM,
    RMT_NIVE integer,
    PRIMARY KEY (RMT_PLAN, COD_EMPR)
);
