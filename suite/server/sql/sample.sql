-- Fictitious data for a new database. Unless said otherwise the process date is 2026-06-30, the
-- contract number is "1", and every company has the same catalogues.
--
-- Companies
--   1  20 pending substitutions to company 2. Has a logo and a staffing plan (TIP_PLAN "F").
--        1010203040  the first row. Passes every rule: a fixed term extended until 2027-01-31, post ANA01,
--                    node 4, 2 variables, 2 fixed concepts, 3 accounts and a 60/40 distribution
--        1022334455  O'Brien Duarte, a foreigner
--        1032456789  holds the post DIS01, which company 2 lacks: the only one that a run refuses
--        1098765432  is an employee of company 2 already
--        79456123    everybody's boss; not pending, and an employee of company 2 as well
--   2  the destination. Nothing pending.
--   3  two destinations: 1110000001 goes to company 2, 1110000002 to company 1
--   4  no process date: 1120000001
--   5  country 2: 1130000001
--   6  a company group with 7, where 1140000001 goes
--
-- Users
--   NOMINA    no restrictions
--   AUXILIAR  sees neither the salary, fixed concept 1 nor the organisation tree; sees fixed concept 2
--             but can't change it; can't change the post
--
-- Codes
--   everywhere          states ACT and VAC (and HIS, which doesn't affect the payroll); reasons ING, SUS
--                       and REN; post SUP01 has clauses; cost centre 80 is inactive; prototype group 2
--                       counts actual days; tree 1 has the nodes 1 to 7 on three levels
--   only in company 1   post DIS01, state ENC, reason PEN, cost centre 90, node 90, and the work centre,
--                       risk area, prototype group, payroll class, bank and accounting branch 9
--   only in company 2   state TRA, node 50, accounting branch 5
--   GN_VTABL lists NM_EMBAR, which doesn't exist, but with USA_SUSP "N"

INSERT INTO GN_EMPRE (COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR, GRU_EMPR) VALUES
    (1, 'Textiles del Altiplano S.A.', '900123456-8', 1, 'N'),
    (2, 'Confecciones Sabana Norte S.A.S.', '901234567-7', 1, 'N'),
    (3, 'Transportes Río Claro Ltda.', '900345678-2', 1, 'N'),
    (4, 'Alimentos La Floresta S.A.S.', '900456789-4', 1, 'N'),
    (5, 'Hilados del Pacífico Sur S.A.', '20512345678', 2, 'N'),
    (6, 'Grupo Guadual Servicios S.A.', '900678901-5', 1, 'S'),
    (7, 'Grupo Guadual Logística S.A.', '900789012-3', 1, 'S');
UPDATE GN_EMPRE SET BMP_REPO = x'89504E470D0A1A0A0000000D49484452000000A00000006408030000003668CBBD00000009504C5445FFFFFF1F4E79E0A526D5BA0DDC000001164944415468DEEDD9C18DC34010C44093F9077D119C2D7BD0DA86308CA0FE7CBDB66DDBB66DDBB66D3B12ED3E58E0D0572D846E21940BDB81D02D8472613B10BA85D02D8472613B10BA85502E6C0742B710BA85502E9C033DE7BB2454CFF92E08352A1C03352A84A9300B84A9509342980A352A1C03352A84A150A342180A352A84A150B3C276200C851A15C250A859E114A85921CC849A15C24CA85921CC841A16B6036126D4AC1066420D0B87400D0B6124D4B090591A16F270A08685F7F97E13DEE9FB4978ABEF07E1CDBEAF85B7FBBE14F26CA0A685477C5F080FF9AE0B4FF9AE0ACFF9AE094FFAAE08793450E3C2D3BE4FC2F3BE0FC202DF5B6185EF8DB0C4F7AF902703352F2CF299DDB6DBB66DDBB66DF7F50744311AAA86F2E85E0000000049454E44AE426082'
WHERE COD_EMPR = 1;

INSERT INTO GN_USUAR VALUES ('NOMINA', 'Jefatura de nómina', 'A'), ('AUXILIAR', 'Auxiliar de nómina', 'U');
INSERT INTO NM_PECTR VALUES ('AUXILIAR', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'S', 'N', 'N');
INSERT INTO GN_PROGR VALUES ('VNmTrasg', 'Sustitución patronal', NULL), ('VBiCargo', 'Cargos', NULL);
INSERT INTO GN_MODUL VALUES ('NM', 'Nómina', 'S'), ('CN', 'Contabilidad', 'S');

INSERT INTO GN_VTABL VALUES
    (1, 'BI_EMPLE', 'Maestro de empleados', 'M', 'S'),
    (2, 'NM_CONTR', 'Contratos', 'M', 'S'),
    (3, 'NM_DECON', 'Detalle de contratos', 'D', 'S'),
    (4, 'NM_HOCOF', 'Otros conceptos fijos', 'D', 'S'),
    (5, 'NM_CUENT', 'Cuentas de empleado', 'D', 'S'),
    (6, 'NM_DISEV', 'Distribución contable', 'D', 'S'),
    (7, 'NM_EMBAR', 'Embargos', 'D', 'N');

-- Places

INSERT INTO GN_PAPAI VALUES (1, 'Colombiana'), (2, 'Peruana');
INSERT INTO GN_PAISE (COD_PAIS, NOM_PAIS, ABR_PAIS, IND_PAIS, COD_MONE) VALUES
    (1, 'Colombia', 'COL', 57, 1), (2, 'Perú', 'PER', 51, 2), (3, 'Irlanda', 'IRL', 353, 3);
INSERT INTO GN_DIVIP VALUES
    (1, 5, 0, 0, 'Antioquia'), (1, 5, 1, 0, 'Medellín'), (1, 5, 266, 0, 'Envigado'),
    (1, 11, 0, 0, 'Bogotá D.C.'), (1, 11, 1, 0, 'Bogotá'),
    (1, 11, 1, 1, 'Usaquén'), (1, 11, 1, 2, 'Chapinero'), (1, 11, 1, 11, 'Suba'),
    (1, 25, 0, 0, 'Cundinamarca'), (1, 25, 175, 0, 'Chía'), (1, 25, 899, 0, 'Zipaquirá'),
    (1, 76, 0, 0, 'Valle del Cauca'), (1, 76, 1, 0, 'Cali'),
    (2, 15, 0, 0, 'Lima'), (2, 15, 1, 0, 'Lima Metropolitana');

-- Every company's settings and catalogues

INSERT INTO NM_PARAM SELECT COD_EMPR, iif(COD_EMPR = 1, 'F', 'N'), 1750905, 249095 FROM GN_EMPRE;
INSERT INTO NM_EPARC SELECT COD_EMPR, 'N', 'N', 'N' FROM GN_EMPRE;
INSERT INTO NM_PARIC SELECT COD_EMPR, 'S', 'N' FROM GN_EMPRE;
INSERT INTO NM_PARCO SELECT COD_EMPR, 101, 102, 103 FROM GN_EMPRE;
INSERT INTO NM_POCOF (COD_EMPR, CON_FIJ4, CON_FIJ5) SELECT COD_EMPR, 104, 105 FROM GN_EMPRE;
INSERT INTO GN_ARBOL SELECT COD_EMPR, 1, 'BI', 'Estructura organizacional', 3, 'N' FROM GN_EMPRE;

INSERT INTO NM_CONCE SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    (1, 'Sueldo básico', 'Sueldo'),
    (101, 'Prima técnica', 'Prima técnica'),
    (102, 'Gastos de representación', 'Representación'),
    (103, 'Auxilio de alimentación', 'Alimentación'),
    (104, 'Auxilio de rodamiento', 'Rodamiento'),
    (105, 'Auxilio de conectividad', 'Conectividad')) V;
INSERT INTO NM_VARIA SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    ('HORASSEM', 'Horas semanales'), ('TALLA', 'Talla de dotación'), ('TURNO', 'Turno habitual')) V;
INSERT INTO NM_ESCAR SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    ('ACT', 'Activo', 'S'), ('VAC', 'Vacante', 'S'), ('HIS', 'Histórico', 'N')) V;
INSERT INTO NM_MDEJA SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    ('ING', 'Ingreso'), ('SUS', 'Sustitución patronal'), ('REN', 'Renuncia voluntaria')) V;
INSERT INTO GN_CCOST SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    (10, 'Administración', 'A'), (20, 'Producción', 'A'), (30, 'Ventas', 'A'), (80, 'Bodega antigua', 'I')) V;
INSERT INTO NM_CENTP SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES (1, 'Sede Bogotá'), (2, 'Planta Zipaquirá')) V;
INSERT INTO NM_TNOMI SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES (1, 'Mensual'), (2, 'Quincenal')) V;
INSERT INTO NM_GPROT SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    (1, 'Administrativos', 'C'), (2, 'Operativos', 'A')) V;
INSERT INTO SO_AREAS SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    (1, 'Oficinas, riesgo I'), (2, 'Planta, riesgo III')) V;
INSERT INTO BI_ACARG SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES (1, 'Directivos'), (2, 'Profesionales')) V;
INSERT INTO BI_CARGO SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    ('ANA01', 'Analista de costos', 3, 2, 'A', 5, 3000000, 6000000),
    ('AUX01', 'Auxiliar administrativo', 1, 3, 'A', 6, 1800000, 3000000),
    ('GER01', 'Gerente general', 9, 1, 'A', 1, 12000000, 25000000),
    ('OPE01', 'Operario de confección', 1, 3, 'A', 30, 1750905, 2800000),
    ('SUP01', 'Supervisor de planta', 4, 2, 'A', 3, 3200000, 6500000),
    ('VEN01', 'Asesor comercial', 2, 3, 'A', 8, 2000000, 5000000)) V;
INSERT INTO NM_CLADC SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    (1, 'Es un cargo de dirección, confianza y manejo.'),
    (2, 'Guardará reserva sobre los procesos de producción.')) V;
INSERT INTO NM_DCLCA SELECT COD_EMPR, 'SUP01', COD_CLAD FROM NM_CLADC;
INSERT INTO NM_ENTID SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    ('AFP', 1, 0, 'Pensiones Cordillera'), ('AFP', 1, 1, 'Oficina principal'),
    ('BAN', 1, 0, 'Banco del Altiplano'), ('BAN', 1, 1, 'Chapinero'), ('BAN', 1, 2, 'Zipaquirá'),
    ('BAN', 2, 0, 'Banco Tres Ríos'), ('BAN', 2, 1, 'Centro Internacional'),
    ('CCF', 1, 0, 'Caja de Compensación La Sabana'), ('CCF', 1, 1, 'Oficina principal'),
    ('EPS', 1, 0, 'Salud Frailejón EPS'), ('EPS', 1, 1, 'Regional Centro')) V;
INSERT INTO IC_ARBOL SELECT COD_EMPR, V.* FROM GN_EMPRE, (VALUES
    (1, 21, '10', 'Área administrativa'), (1, 22, '20', 'Área de operaciones'),
    (2, 1, '01', 'Sucursal Bogotá'), (2, 2, '02', 'Sucursal Zipaquirá'), (2, 3, '0', 'Sin sucursal'),
    (4, 41, '100', 'Operación ordinaria'), (4, 42, '200', 'Colección de temporada')) V;
INSERT INTO GN_NIVEL SELECT COD_EMPR, 1, 'BI', V.* FROM GN_EMPRE, (VALUES
    (1, 1, 0, 'Gerencia general'),
    (2, 10, 0, 'Dirección administrativa'), (2, 20, 0, 'Dirección de operaciones'),
    (3, 101, 0, 'Contabilidad y costos'), (3, 102, 0, 'Ventas'),
    (3, 201, 0, 'Corte y confección'), (3, 202, 0, 'Control de calidad')) V;
INSERT INTO GN_ANIVE SELECT COD_EMPR, 1, 'BI', V.*, 0 FROM GN_EMPRE, (VALUES
    (1, 0, 1, 1),
    (2, 1, 2, 10), (3, 1, 2, 20),
    (4, 2, 3, 101), (5, 2, 3, 102), (6, 3, 3, 201), (7, 3, 3, 202)) V;

-- What only company 1 or only company 2 has

INSERT INTO BI_CARGO VALUES (1, 'DIS01', 'Diseñador textil', 3, 2, 'A', 2, 3000000, 6000000);
INSERT INTO NM_ESCAR VALUES (1, 'ENC', 'En encargo', 'S'), (2, 'TRA', 'Trasladado', 'S');
INSERT INTO NM_MDEJA VALUES (1, 'PEN', 'Pensión de vejez');
INSERT INTO GN_CCOST VALUES (1, 90, 'Tintorería', 'A');
INSERT INTO NM_CENTP VALUES (1, 9, 'Taller Chía');
INSERT INTO SO_AREAS VALUES (1, 9, 'Calderas, riesgo V');
INSERT INTO NM_GPROT VALUES (1, 9, 'Destajo', 'C');
INSERT INTO NM_TNOMI VALUES (1, 9, 'Semanal');
INSERT INTO NM_ENTID VALUES (1, 'BAN', 9, 0, 'Cooperativa del Tejedor'), (1, 'BAN', 9, 1, 'Chía');
INSERT INTO IC_ARBOL VALUES (1, 2, 9, '09', 'Sucursal Chía'), (2, 2, 5, '05', 'Sucursal Medellín');
INSERT INTO GN_NIVEL VALUES (1, 1, 'BI', 3, 290, 0, 'Tintorería'), (2, 1, 'BI', 3, 250, 0, 'Despachos');
INSERT INTO GN_ANIVE VALUES (1, 1, 'BI', 90, 3, 3, 290, 0), (2, 1, 'BI', 50, 3, 3, 250, 0);
INSERT INTO AC_PLANT VALUES (1, 1, 'ANA01', 1, 'BI', 4), (1, 2, 'SUP01', 1, 'BI', 6), (6, 3, 'ANA01', 1, 'BI', 4);

-- People. Those with a destination are pending.

CREATE TEMP TABLE STAFF (COD_EMPR, COD_EMPL, NOM_EMPL, APE_EMPL, SEX_EMPL, FEC_NACI, FEC_INGR, COD_CARG,
                         SUE_BASI, RMT_NIVE, COD_EMDE);
INSERT INTO STAFF VALUES
    (1, 1010203040, 'Ana María', 'Rodríguez Peña', 'F', '1990-04-12', '2024-02-01', 'ANA01', 3800000, 4, 2),
    (1, 1012345678, 'Carlos Andrés', 'Gómez Ruiz', 'M', '1988-09-03', '2018-03-01', 'SUP01', 4200000, 6, 2),
    (1, 1013579246, 'Luisa Fernanda', 'Martínez Cano', 'F', '1993-01-27', '2020-07-15', 'AUX01', 2100000, 4, 2),
    (1, 1014682357, 'Jorge Iván', 'Castaño Mejía', 'M', '1991-11-19', '2019-01-14', 'OPE01', 1850000, 6, 2),
    (1, 1015791468, 'Diana Marcela', 'Muñoz Ospina', 'F', '1995-06-08', '2021-05-03', 'OPE01', 1800000, 6, 2),
    (1, 1016802579, 'Andrés Felipe', 'Vargas León', 'M', '1992-02-29', '2017-10-02', 'VEN01', 2600000, 5, 2),
    (1, 1018913680, 'Paola Andrea', 'Quintero Díaz', 'F', '1989-12-24', '2016-08-16', 'ANA01', 4100000, 4, 2),
    (1, 1019024791, 'Óscar Mauricio', 'Beltrán Rojas', 'M', '1994-03-15', '2022-02-01', 'OPE01', 1780000, 7, 2),
    (1, 1020135802, 'Yenny Carolina', 'Pardo Suárez', 'F', '1996-07-30', '2023-01-16', 'OPE01', 1780000, 6, 2),
    (1, 1022334455, 'Patrick', 'O''Brien Duarte', 'M', '1985-05-17', '2019-09-02', 'SUP01', 4800000, 7, 2),
    (1, 1026357024, 'Sandra Milena', 'Acosta Niño', 'F', '1987-10-05', '2015-04-06', 'AUX01', 2300000, 5, 2),
    (1, 1032456789, 'Valentina', 'Londoño Arias', 'F', '1997-08-21', '2022-06-01', 'DIS01', 3500000, 6, 2),
    (1, 1033579135, 'Juan Sebastián', 'Cárdenas Mora', 'M', '1998-01-09', '2023-08-01', 'OPE01', 1760000, 6, 2),
    (1, 1045680246, 'Leidy Johana', 'Ramírez Toro', 'F', '1992-09-14', '2018-11-01', 'OPE01', 1900000, 7, 2),
    (1, 1053791357, 'Wilson Javier', 'Patiño Gil', 'M', '1986-04-02', '2014-02-17', 'OPE01', 2050000, 6, 2),
    (1, 1069802468, 'Natalia', 'Herrera Bernal', 'F', '1999-11-11', '2024-03-04', 'VEN01', 2200000, 5, 2),
    (1, 1072913579, 'Camilo Ernesto', 'Sierra Ibáñez', 'M', '1990-06-25', '2020-01-13', 'VEN01', 2750000, 5, 2),
    (1, 1075024680, 'Gloria Inés', 'Forero Salazar', 'F', '1984-02-06', '2012-05-02', 'OPE01', 2150000, 6, 2),
    (1, 1085135791, 'Mateo', 'Zuluaga Prieto', 'M', '2000-03-18', '2025-01-20', 'AUX01', 1850000, 4, 2),
    (1, 1098765432, 'Ángela Patricia', 'Nieto Rincón', 'F', '1991-07-07', '2021-10-01', 'OPE01', 1820000, 7, 2),
    (1, 79456123, 'Hernando', 'Villamizar Cortés', 'M', '1968-12-01', '2008-01-15', 'GER01', 16000000, 1, NULL),
    (2, 79456123, 'Hernando', 'Villamizar Cortés', 'M', '1968-12-01', '2025-11-04', 'GER01', 12000000, 1, NULL),
    (3, 1110000001, 'Fabián', 'Cuéllar Rozo', 'M', '1989-03-22', '2019-06-04', 'OPE01', 1900000, 6, 2),
    (3, 1110000002, 'Marisol', 'Tovar Lemus', 'F', '1993-10-10', '2021-02-01', 'AUX01', 2000000, 4, 1),
    (4, 1120000001, 'Ricardo', 'Amaya Fonseca', 'M', '1987-08-13', '2018-09-03', 'VEN01', 2500000, 5, 2),
    (5, 1130000001, 'Milagros', 'Huamán Quispe', 'F', '1994-05-28', '2020-03-02', 'ANA01', 3300000, 4, 2),
    (6, 1140000001, 'Esteban', 'Giraldo Marín', 'M', '1990-01-31', '2017-07-04', 'ANA01', 3900000, 4, 7),
    (7, 52789456, 'Claudia Elena', 'Restrepo Uribe', 'F', '1975-09-09', '2010-02-01', 'GER01', 15000000, 1, NULL);

INSERT INTO BI_EMPLE (COD_EMPR, COD_EMPL, TIP_DOCU, COD_INTE, NOM_EMPL, APE_EMPL, SEX_EMPL, FEC_NACI, NAC_IONA,
                      EST_CIVI, PAI_EXPE, DTO_EXPE, MPI_EXPE, PAI_NACI, DTO_NACI, MPI_NACI,
                      PAI_RESI, DTO_RESI, MPI_RESI, LOC_RESI, DIR_RESI, BAR_RESI, TEL_RESI, EEE_MAIL, PER_CARG,
                      SUS_PATR, ACT_USUA, ACT_HORA, ACT_ESTA)
SELECT COD_EMPR, COD_EMPL, 'C', printf('E%04d', rowid), NOM_EMPL, APE_EMPL, SEX_EMPL, FEC_NACI, 'C',
       iif(rowid % 2, 'S', 'C'), 1, 11, 1, 1, 5, 1,
       1, 11, 1, 2, printf('Calle %d # %d-20', 44 + rowid, 6 + rowid), 'La Soledad',
       printf('601555%04d', rowid), printf('e%04d@example.com', rowid), rowid % 3,
       'N', 'CARGA', FEC_INGR, 'A'
FROM STAFF;
UPDATE BI_EMPLE SET TIP_DOCU = 'E', NAC_IONA = 'E', PAI_EXTR = 3 WHERE COD_EMPL = 1022334455;
INSERT INTO BI_EMPLE (COD_EMPR, COD_EMPL, TIP_DOCU, COD_INTE, NOM_EMPL, APE_EMPL, SEX_EMPL, FEC_NACI, NAC_IONA,
                      EST_CIVI, SUS_PATR)
SELECT 2, COD_EMPL, TIP_DOCU, 'S0001', NOM_EMPL, APE_EMPL, SEX_EMPL, FEC_NACI, NAC_IONA, EST_CIVI, 'N'
FROM BI_EMPLE WHERE COD_EMPL = 1098765432;

-- The plant (nodes 6 and 7) has the second of each catalogue's codes, the offices the first.
INSERT INTO NM_CONTR (COD_EMPR, COD_EMPL, NRO_CONT, TIP_CONT, TIP_CNFJ, TIP_SALA, IND_ACTI, COD_ESCA, COD_MDEJ,
                      FEC_CONT, FEC_INGR, FEC_ANTI, FEC_CESA, FEC_VACA, COD_CARG, SUE_BASI, FEC_SUEL, SUE_ANTE,
                      COD_CCOS, COD_CENP, COD_AREA, COD_GPRO, COD_TNOM,
                      ARB_SUCU, ARB_CSUC, ARB_PROY, ARB_CPRO, ARB_AREA, ARB_CARE,
                      COD_ARBO, IDE_ARBO, RMT_NIVE, COD_NIV1, COD_NIV2, COD_NIV3,
                      COD_NIV4, COD_NIV5, COD_NIV6, COD_NIV7, COD_FREP,
                      TIP_RETE, FOR_PAGO, TIP_PENS, REG_CESA, PEN_TIPO, COM_FLEX, EJE_CONT,
                      CES_CONG, BEN_FLEX, SEN_JUDI, SUS_PATR, ACT_USUA, ACT_HORA, ACT_ESTA)
SELECT COD_EMPR, COD_EMPL, '1', 'I', 'N', 'F', 'A', 'ACT', 'ING',
       FEC_INGR, FEC_INGR, FEC_INGR, FEC_INGR, FEC_INGR, COD_CARG, SUE_BASI, '2026-01-01', SUE_BASI * 0.9,
       10 * SITE, SITE, SITE, SITE, SITE,
       SITE, '0' || SITE, 41, '100', 20 + SITE, SITE || '0',
       1, 'BI', RMT_NIVE, 1, iif(RMT_NIVE = 1, 0, 10 * SITE), iif(RMT_NIVE = 1, 0, COD_NIVE),
       0, 0, 0, 0, iif(COD_EMPR = 1 AND RMT_NIVE > 1, 79456123, NULL),
       '1', 'C', 'N', 'N', 1, 'N', 'P',
       'N', 'N', 'N', 'N', 'CARGA', FEC_INGR, 'A'
FROM (SELECT STAFF.*, COD_NIVE, iif(RMT_NIVE IN (6, 7), 2, 1) AS SITE
      FROM STAFF JOIN GN_ANIVE N ON N.COD_EMPR = STAFF.COD_EMPR AND RMT_ANIV = RMT_NIVE);

UPDATE NM_CONTR
SET TIP_CONT = 'F', TIP_CNFJ = 'F', FEC_VENC = '2025-01-31', RMT_PLAN = 1, CON_FIJ1 = 250000, FEC_FIJ1 = '2026-01-01'
WHERE COD_EMPL = 1010203040;
INSERT INTO BI_HVINT VALUES (1, 1010203040, '1', '2026-01-31');
INSERT INTO NM_PRORR VALUES
    (1, 1010203040, '1', '2025-02-01', '2026-01-31'), (1, 1010203040, '1', '2026-02-01', '2027-01-31');

INSERT INTO NM_HSUEL SELECT COD_EMPR, COD_EMPL, NRO_CONT, FEC_INGR, SUE_ANTE FROM NM_CONTR;
INSERT INTO NM_HSUEL SELECT COD_EMPR, COD_EMPL, NRO_CONT, FEC_SUEL, SUE_BASI FROM NM_CONTR;

INSERT INTO NM_DECON (COD_EMPR, COD_EMPL, NRO_CONT, COD_VARI, NOM_VARI, VAL_VARI, ACT_USUA, ACT_HORA, ACT_ESTA)
SELECT COD_EMPR, COD_EMPL, NRO_CONT, COD_VARI, NOM_VARI, iif(COD_VARI = 'TALLA', 'M', '44'),
       ACT_USUA, ACT_HORA, ACT_ESTA
FROM NM_CONTR JOIN NM_VARIA USING (COD_EMPR) WHERE COD_VARI <> 'TURNO';

INSERT INTO NM_HOCOF (COD_EMPR, COD_EMPL, NRO_CONT, RMT_HOCO, NUM_CONC, VAL_CONC, FEC_NOVE, CAN_CONC, SUE_BASI,
                      COD_CARG, OBS_ERVA, TIP_NOVE, EST_NOVE, ACT_USUA, ACT_HORA, ACT_ESTA)
SELECT COD_EMPR, COD_EMPL, NRO_CONT, V.*, FEC_SUEL, 1, SUE_BASI,
       COD_CARG, '.', 'F', 'A', ACT_USUA, ACT_HORA, ACT_ESTA
FROM NM_CONTR, (VALUES (1, 4, 180000), (2, 5, 60000)) V WHERE COD_CARG IN ('ANA01', 'SUP01', 'VEN01');

INSERT INTO NM_CUENT (COD_EMPR, COD_EMPL, NRO_CONT, RMT_CUEN, TIP_ENTI, CLA_CUEN, COD_ENTI, COD_SUCU, NRO_CUEN,
                      FEC_INIC, ACT_USUA, ACT_HORA, ACT_ESTA)
SELECT COD_EMPR, COD_EMPL, NRO_CONT, V.*, 1, 1, printf('%s%d', iif(column2 = 'BAN', '45', ''), COD_EMPL),
       FEC_INGR, ACT_USUA, ACT_HORA, ACT_ESTA
FROM NM_CONTR, (VALUES (1, 'AFP', NULL), (2, 'BAN', 'AHORROS'), (3, 'EPS', NULL)) V;

INSERT INTO NM_DISEV (COD_EMPR, COD_EMPL, NRO_CONT, RMT_DISE, DIS_PORC, ARB_PROY, ARB_CPRO, ARB_SUCU, ARB_CSUC,
                      ARB_AREA, ARB_CARE, COD_CCOS, DIS_FIJA, ACT_USUA, ACT_HORA, ACT_ESTA)
SELECT COD_EMPR, COD_EMPL, NRO_CONT, V.*, ARB_SUCU, ARB_CSUC,
       ARB_AREA, ARB_CARE, COD_CCOS, 'N', ACT_USUA, ACT_HORA, ACT_ESTA
FROM NM_CONTR, (VALUES (1, 60, 41, '100'), (2, 40, 42, '200')) V;

INSERT INTO NM_SUSPG
SELECT COD_EMPR, COD_EMPL, '1', COD_EMDE, iif(COD_EMPR = 4, NULL, '2026-06-30'), 'N', 'CARGA', '2026-06-01', 'A'
FROM STAFF WHERE COD_EMDE IS NOT NULL;

DROP TABLE STAFF;
