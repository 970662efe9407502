-- VORTA_PCP: production orders, lots and their stock movements.

CREATE OR REPLACE PACKAGE VORTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP IS
    -- The state of a production order by its start and stop times: 'Iniciada' while a start has no stop,
    -- 'Parada' when every start has its stop, 'Não Iniciada' when it was never started.
    FUNCTION SITUACAO_TABELA_PCP(P_ID_TABELA_PCP IN NUMBER) RETURN VARCHAR2;
END PKG_HISTORICO_HORAS_TABELA_PCP;
/

CREATE OR REPLACE PACKAGE BODY VORTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP IS
    FUNCTION SITUACAO_TABELA_PCP(P_ID_TABELA_PCP IN NUMBER) RETURN VARCHAR2 IS
        V_INICIOS NUMBER;
        V_ABERTOS NUMBER;
    BEGIN
        SELECT COUNT(*), COUNT(CASE WHEN DATA_FIM IS NULL THEN 1 END)
          INTO V_INICIOS, V_ABERTOS
          FROM VORTA_PCP.HISTORICO_HORAS_TABELA_PCP
         WHERE ID_TABELA_PCP = P_ID_TABELA_PCP;
        IF V_ABERTOS > 0 THEN
            RETURN 'Iniciada';
        ELSIF V_INICIOS > 0 THEN
            RETURN 'Parada';
        END IF;
        RETURN 'Não Iniciada';
    END SITUACAO_TABELA_PCP;
END PKG_HISTORICO_HORAS_TABELA_PCP;
/

CREATE OR REPLACE PACKAGE VORTA_PCP.PKG_CONTA_CORRENTE_LOTE IS
    -- Records one stock movement of a lot, P_ENTRADA_SAIDA 'E' (in) or 'S' (out), by the connected user at
    -- the server's clock; P_COMMIT 1 commits it. The document references (P_ID_DOCUMENTO to P_ID_TABELA_PCP)
    -- are taken for the callers' sake: this database keeps no document links in a lot's movements.
    PROCEDURE INCLUIR(P_ID_LOTE_ENTRADA     IN NUMBER,
                      P_ID_DOCUMENTO        IN NUMBER,
                      P_TIPO_DOCUMENTO      IN VARCHAR2,
                      P_ID_ORDEM_VENDA      IN NUMBER,
                      P_ID_PALLET           IN NUMBER,
                      P_ID_TABELA_PCP       IN NUMBER,
                      P_SEQUENCIAL_PRODUTO  IN NUMBER,
                      P_CODIGO_ALMOXARIFADO IN NUMBER,
                      P_NUMERO_CAIXA        IN VARCHAR2,
                      P_DATA_PRODUCAO       IN DATE,
                      P_PESO                IN NUMBER,
                      P_ID_LOTE_ORIGEM      IN NUMBER,
                      P_TIPO_MOVIMENTO      IN NUMBER,
                      P_ESPECIE_MOVIMENTO   IN VARCHAR2,
                      P_OBSERVACAO          IN VARCHAR2,
                      P_ENTRADA_SAIDA       IN VARCHAR2,
                      P_COMMIT              IN NUMBER);
END PKG_CONTA_CORRENTE_LOTE;
/

CREATE OR REPLACE PACKAGE BODY VORTA_PCP.PKG_CONTA_CORRENTE_LOTE IS
    PROCEDURE INCLUIR(P_ID_LOTE_ENTRADA     IN NUMBER,
                      P_ID_DOCUMENTO        IN NUMBER,
                      P_TIPO_DOCUMENTO      IN VARCHAR2,
                      P_ID_ORDEM_VENDA      IN NUMBER,
                      P_ID_PALLET           IN NUMBER,
                      P_ID_TABELA_PCP       IN NUMBER,
                      P_SEQUENCIAL_PRODUTO  IN NUMBER,
                      P_CODIGO_ALMOXARIFADO IN NUMBER,
                      P_NUMERO_CAIXA        IN VARCHAR2,
                      P_DATA_PRODUCAO       IN DATE,
                      P_PESO                IN NUMBER,
                      P_ID_LOTE_ORIGEM      IN NUMBER,
                      P_TIPO_MOVIMENTO      IN NUMBER,
                      P_ESPECIE_MOVIMENTO   IN VARCHAR2,
                      P_OBSERVACAO          IN VARCHAR2,
                      P_ENTRADA_SAIDA       IN VARCHAR2,
                      P_COMMIT              IN NUMBER) IS
        V_ID VORTA_PCP.CONTA_CORRENTE_LOTE.ID_CONTA_CORRENTE_LOTE%TYPE;
    BEGIN
        IF P_ID_LOTE_ENTRADA IS NULL THEN
            RAISE_APPLICATION_ERROR(-20010, 'Lote de entrada não informado!');
        END IF;
        IF P_ENTRADA_SAIDA IS NULL OR P_ENTRADA_SAIDA NOT IN ('E', 'S') THEN
            RAISE_APPLICATION_ERROR(-20011, 'Movimento do lote ' || P_ID_LOTE_ENTRADA ||
                                    ' deve ser de entrada (E) ou saída (S)!');
        END IF;
        SELECT VORTA_PCP.SQ_CONTA_CORRENTE_LOTE.NEXTVAL INTO V_ID FROM DUAL;
        INSERT INTO VORTA_PCP.CONTA_CORRENTE_LOTE
            (ID_CONTA_CORRENTE_LOTE, ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, NUMERO_CAIXA,
             DATA_PRODUCAO, PESO, ID_LOTE_ORIGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, ENTRADA_SAIDA, DATA_CRIACAO,
             USUARIO_CRIACAO)
        VALUES
            (V_ID, P_ID_LOTE_ENTRADA, P_SEQUENCIAL_PRODUTO, P_CODIGO_ALMOXARIFADO, P_NUMERO_CAIXA,
             P_DATA_PRODUCAO, P_PESO, P_ID_LOTE_ORIGEM, P_TIPO_MOVIMENTO, P_ESPECIE_MOVIMENTO, P_ENTRADA_SAIDA,
             SYSDATE, USER);
        IF P_COMMIT = 1 THEN
            COMMIT;
        END IF;
    END INCLUIR;
END PKG_CONTA_CORRENTE_LOTE;
/

-- State of the label jobs of a connection. While a job undoes a lot it registered, it sets
-- V_CANCELANDO_IMPRESSAO to 1 and V_MOTIVO_NAO_IMPRESSAO to the reason before it deletes the lot.
CREATE OR REPLACE PACKAGE VORTA_PCP.PKG_LOTE_ENTRADA IS
    V_CANCELANDO_IMPRESSAO NUMBER := 0;
    V_MOTIVO_NAO_IMPRESSAO VARCHAR2(4000);
END PKG_LOTE_ENTRADA;
/
