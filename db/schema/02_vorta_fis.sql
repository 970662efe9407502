-- VORTA_FIS: companies of the group and accounting.

CREATE TABLE VORTA_FIS.EMPRESA (
    CODIGO_EMPRESA NUMBER(6) NOT NULL,
    RAZAO_SOCIAL   VARCHAR2(60) NOT NULL,
    CGC            VARCHAR2(18),
    SIF            VARCHAR2(10),
    CONSTRAINT EMPRESA_PK PRIMARY KEY (CODIGO_EMPRESA)
);

-- Inconsistencies found by the online accounting; listed after a failure, then cleared.
CREATE TABLE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA NUMBER(6),
    DATA           DATE,
    CHAVE          NUMBER(15),
    ESPECIE        VARCHAR2(10),
    DOCUMENTO      VARCHAR2(30),
    DESCRICAO_ERRO VARCHAR2(4000)
);
