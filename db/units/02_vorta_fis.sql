-- VORTA_FIS: companies and accounting.

-- Inconsistencies found by the online accounting. The accounting adds them while it runs; its failure rolls
-- the transaction back, so they are kept in the connection's package state, not in a table, until
-- GRAVA_INCONSISTENCIA writes them to VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO for the report.
-- ZERA_INCONSISTENCIA forgets them.
CREATE OR REPLACE PACKAGE VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL IS
    PROCEDURE ADICIONA_INCONSISTENCIA(P_CODIGO_EMPRESA IN NUMBER,
                                      P_DATA           IN DATE,
                                      P_CHAVE          IN NUMBER,
                                      P_ESPECIE        IN VARCHAR2,
                                      P_DOCUMENTO      IN VARCHAR2,
                                      P_DESCRICAO_ERRO IN VARCHAR2);
    PROCEDURE GRAVA_INCONSISTENCIA;
    PROCEDURE ZERA_INCONSISTENCIA;
END PKG_INCONSISTENCIA_CONTABIL;
/

CREATE OR REPLACE PACKAGE BODY VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL IS
    -- One record per inconsistency, ended by CHR(30); its six fields each ended by CHR(31). Numbers are
    -- kept as written by TO_CHAR and dates as YYYYMMDDHH24MISS.
    V_PENDENTES VARCHAR2(32767);

    PROCEDURE ADICIONA_INCONSISTENCIA(P_CODIGO_EMPRESA IN NUMBER,
                                      P_DATA           IN DATE,
                                      P_CHAVE          IN NUMBER,
                                      P_ESPECIE        IN VARCHAR2,
                                      P_DOCUMENTO      IN VARCHAR2,
                                      P_DESCRICAO_ERRO IN VARCHAR2) IS
    BEGIN
        V_PENDENTES := V_PENDENTES || TO_CHAR(P_CODIGO_EMPRESA) || CHR(31) ||
                       TO_CHAR(P_DATA, 'YYYYMMDDHH24MISS') || CHR(31) || TO_CHAR(P_CHAVE) || CHR(31) ||
                       REPLACE(REPLACE(P_ESPECIE, CHR(30)), CHR(31)) || CHR(31) ||
                       REPLACE(REPLACE(P_DOCUMENTO, CHR(30)), CHR(31)) || CHR(31) ||
                       REPLACE(REPLACE(P_DESCRICAO_ERRO, CHR(30)), CHR(31)) || CHR(31) || CHR(30);
    END ADICIONA_INCONSISTENCIA;

    PROCEDURE GRAVA_INCONSISTENCIA IS
        V_REGISTRO VARCHAR2(32767);
        V_RESTO    VARCHAR2(32767) := V_PENDENTES;
        V_CAMPOS   VARCHAR2(32767);
        V_EMPRESA  VARCHAR2(40);
        V_DATA     VARCHAR2(14);
        V_CHAVE    VARCHAR2(40);
        V_ESPECIE  VARCHAR2(4000);
        V_DOCUMENTO VARCHAR2(4000);
    BEGIN
        WHILE V_RESTO IS NOT NULL LOOP
            V_REGISTRO := SUBSTR(V_RESTO, 1, INSTR(V_RESTO, CHR(30)) - 1);
            V_RESTO := SUBSTR(V_RESTO, INSTR(V_RESTO, CHR(30)) + 1);
            V_EMPRESA := SUBSTR(V_REGISTRO, 1, INSTR(V_REGISTRO, CHR(31)) - 1);
            V_CAMPOS := SUBSTR(V_REGISTRO, INSTR(V_REGISTRO, CHR(31)) + 1);
            V_DATA := SUBSTR(V_CAMPOS, 1, INSTR(V_CAMPOS, CHR(31)) - 1);
            V_CAMPOS := SUBSTR(V_CAMPOS, INSTR(V_CAMPOS, CHR(31)) + 1);
            V_CHAVE := SUBSTR(V_CAMPOS, 1, INSTR(V_CAMPOS, CHR(31)) - 1);
            V_CAMPOS := SUBSTR(V_CAMPOS, INSTR(V_CAMPOS, CHR(31)) + 1);
            V_ESPECIE := SUBSTR(V_CAMPOS, 1, INSTR(V_CAMPOS, CHR(31)) - 1);
            V_CAMPOS := SUBSTR(V_CAMPOS, INSTR(V_CAMPOS, CHR(31)) + 1);
            V_DOCUMENTO := SUBSTR(V_CAMPOS, 1, INSTR(V_CAMPOS, CHR(31)) - 1);
            V_CAMPOS := SUBSTR(V_CAMPOS, INSTR(V_CAMPOS, CHR(31)) + 1);
            INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO
                (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)
            VALUES
                (TO_NUMBER(V_EMPRESA), TO_DATE(V_DATA, 'YYYYMMDDHH24MISS'), TO_NUMBER(V_CHAVE), V_ESPECIE,
                 V_DOCUMENTO, SUBSTR(V_CAMPOS, 1, INSTR(V_CAMPOS, CHR(31)) - 1));
        END LOOP;
    END GRAVA_INCONSISTENCIA;

    PROCEDURE ZERA_INCONSISTENCIA IS
    BEGIN
        V_PENDENTES := NULL;
    END ZERA_INCONSISTENCIA;
END PKG_INCONSISTENCIA_CONTABIL;
/
