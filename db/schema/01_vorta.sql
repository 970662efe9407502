-- VORTA: objects shared by every area of the suite.

-- Connection parameters left by the host program for the module it loads; one row per parameter. Each
-- connection sees its own rows only, kept until it ends.
CREATE GLOBAL TEMPORARY TABLE VORTA.VORTA_SESSION (
    NAME    VARCHAR2(100) NOT NULL,
    C_VALUE VARCHAR2(4000),
    N_VALUE NUMBER
) ON COMMIT PRESERVE ROWS;
CREATE INDEX VORTA.VORTA_SESSION_NAME_IX ON VORTA.VORTA_SESSION (NAME);

-- Scratch key table: a list of values handed to server-side code, grouped by CHAVE. Each connection (each
-- station) sees its own rows only, kept until it ends, so that two stations never clear each other's.
CREATE GLOBAL TEMPORARY TABLE VORTA.CLAUSULA_IN (
    CHAVE     NUMBER(10) NOT NULL,
    NUMERO    NUMBER,
    DATA      DATE,
    CARACTER  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;
CREATE INDEX VORTA.CLAUSULA_IN_CHAVE_IX ON VORTA.CLAUSULA_IN (CHAVE, NUMERO);

-- The suite's own one-row table, read by statements that test for existence.
CREATE TABLE VORTA.DUAL (
    DUMMY VARCHAR2(1)
);
INSERT INTO VORTA.DUAL (DUMMY) VALUES ('X');

-- Database users of the suite and the companies each one may work for.
CREATE TABLE VORTA.USUARIO (
    USUARIO VARCHAR2(30) NOT NULL,
    NOME    VARCHAR2(60) NOT NULL,
    CONSTRAINT USUARIO_PK PRIMARY KEY (USUARIO)
);

CREATE TABLE VORTA.USUARIO_EMPRESA (
    USUARIO        VARCHAR2(30) NOT NULL,
    CODIGO_EMPRESA NUMBER(6) NOT NULL,
    CONSTRAINT USUARIO_EMPRESA_PK PRIMARY KEY (USUARIO, CODIGO_EMPRESA),
    CONSTRAINT USUARIO_EMPRESA_USUARIO_FK FOREIGN KEY (USUARIO) REFERENCES VORTA.USUARIO (USUARIO)
);

-- The user's wording of database failures, found by the error code that the raw message carries.
CREATE TABLE VORTA.MENSAGEM_ERRO (
    CODIGO_ERRO NUMBER(6) NOT NULL,
    MENSAGEM    VARCHAR2(2000) NOT NULL,
    CONSTRAINT MENSAGEM_ERRO_PK PRIMARY KEY (CODIGO_ERRO)
);
