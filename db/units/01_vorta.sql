-- VORTA: program units shared by every area of the suite.

-- The session's language settings as the suite's workstations write dates and numbers: day/month/year and
-- the decimal comma, so that values the screens send as text convert the way the user typed them.
CREATE OR REPLACE PROCEDURE VORTA.SET_NLS_PARAMETERS IS
BEGIN
    DBMS_SESSION.SET_NLS('NLS_DATE_FORMAT', '''DD/MM/YYYY''');
    DBMS_SESSION.SET_NLS('NLS_NUMERIC_CHARACTERS', ''',.''');
    DBMS_SESSION.SET_NLS('NLS_DATE_LANGUAGE', '''BRAZILIAN PORTUGUESE''');
END SET_NLS_PARAMETERS;
/

-- The connection's current company. A new connection starts with the lowest company its user may work for
-- (none when the user has no rights); SET_EMPRESA changes it for the rest of the connection.
CREATE OR REPLACE PACKAGE VORTA.PKG_VORTA IS
    PROCEDURE SET_EMPRESA(P_CODIGO_EMPRESA IN NUMBER);
    FUNCTION GET_EMPRESA RETURN NUMBER;
END PKG_VORTA;
/

CREATE OR REPLACE PACKAGE BODY VORTA.PKG_VORTA IS
    V_CODIGO_EMPRESA NUMBER;

    PROCEDURE SET_EMPRESA(P_CODIGO_EMPRESA IN NUMBER) IS
    BEGIN
        V_CODIGO_EMPRESA := P_CODIGO_EMPRESA;
    END SET_EMPRESA;

    FUNCTION GET_EMPRESA RETURN NUMBER IS
    BEGIN
        RETURN V_CODIGO_EMPRESA;
    END GET_EMPRESA;
BEGIN
    SELECT MIN(CODIGO_EMPRESA)
      INTO V_CODIGO_EMPRESA
      FROM VORTA.USUARIO_EMPRESA
     WHERE USUARIO = USER;
END PKG_VORTA;
/

-- 1 when the connected user may work for the company, otherwise 0.
CREATE OR REPLACE FUNCTION VORTA.PERMISSAO_EMPRESA(P_CODIGO_EMPRESA IN NUMBER) RETURN NUMBER IS
    V_QUANTIDADE NUMBER;
BEGIN
    SELECT COUNT(*)
      INTO V_QUANTIDADE
      FROM VORTA.USUARIO_EMPRESA
     WHERE USUARIO = USER
       AND CODIGO_EMPRESA = P_CODIGO_EMPRESA;
    IF V_QUANTIDADE > 0 THEN
        RETURN 1;
    END IF;
    RETURN 0;
END PERMISSAO_EMPRESA;
/

-- The digits of a text, in order; null when it has none.
CREATE OR REPLACE FUNCTION VORTA.SO_NUMERO(P_TEXTO IN VARCHAR2) RETURN VARCHAR2 IS
BEGIN
    -- The inner TRANSLATE leaves the characters that are not digits; the outer one removes them.
    RETURN TRANSLATE(P_TEXTO, '0' || TRANSLATE(P_TEXTO, 'X0123456789', 'X'), '0');
END SO_NUMERO;
/

-- The digits and letters of a text, in order, the letters in upper case (an alphanumeric CNPJ as it is
-- compared); null when it has none.
CREATE OR REPLACE FUNCTION VORTA.SO_ALFANUMERICO(P_TEXTO IN VARCHAR2) RETURN VARCHAR2 IS
    V_TEXTO VARCHAR2(4000) := UPPER(P_TEXTO);
BEGIN
    -- The inner TRANSLATE leaves the characters that are neither digits nor letters; the outer one removes
    -- them.
    RETURN TRANSLATE(V_TEXTO, '#' || TRANSLATE(V_TEXTO, '#0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ', '#'), '#');
END SO_ALFANUMERICO;
/

-- A registry number for display: 11 digits as a CPF (999.999.999-99), up to 14 digits or letters (an
-- alphanumeric CNPJ) as a CNPJ (99.999.999/9999-99, zeros added on the left). Text with no digits or
-- letters gives null; more than 14 are returned as given.
CREATE OR REPLACE FUNCTION VORTA.FORMATA_CNPJ(P_CNPJ IN VARCHAR2) RETURN VARCHAR2 IS
    V_DIGITOS VARCHAR2(4000) := VORTA.SO_ALFANUMERICO(P_CNPJ);
BEGIN
    IF V_DIGITOS IS NULL THEN
        RETURN NULL;
    ELSIF LENGTH(V_DIGITOS) = 11 AND V_DIGITOS = VORTA.SO_NUMERO(V_DIGITOS) THEN
        RETURN SUBSTR(V_DIGITOS, 1, 3) || '.' || SUBSTR(V_DIGITOS, 4, 3) || '.' || SUBSTR(V_DIGITOS, 7, 3) || '-' ||
               SUBSTR(V_DIGITOS, 10, 2);
    ELSIF LENGTH(V_DIGITOS) > 14 THEN
        RETURN P_CNPJ;
    END IF;
    V_DIGITOS := LPAD(V_DIGITOS, 14, '0');
    RETURN SUBSTR(V_DIGITOS, 1, 2) || '.' || SUBSTR(V_DIGITOS, 3, 3) || '.' || SUBSTR(V_DIGITOS, 6, 3) || '/' ||
           SUBSTR(V_DIGITOS, 9, 4) || '-' || SUBSTR(V_DIGITOS, 13, 2);
END FORMATA_CNPJ;
/

-- The user's wording of a database failure. The raw text's first error number (ORA-nnnnn) is looked up in
-- VORTA.MENSAGEM_ERRO; an application error (ORA-20000 to ORA-20999) without a wording of its own shows
-- its own text; anything else is shown as it came.
CREATE OR REPLACE PACKAGE VORTA.PKG_ERRO IS
    FUNCTION MENSAGEM_ERRO(P_MENSAGEM IN VARCHAR2) RETURN VARCHAR2;
END PKG_ERRO;
/

CREATE OR REPLACE PACKAGE BODY VORTA.PKG_ERRO IS
    FUNCTION MENSAGEM_ERRO(P_MENSAGEM IN VARCHAR2) RETURN VARCHAR2 IS
        V_POSICAO  NUMBER := INSTR(P_MENSAGEM, 'ORA-');
        V_NUMERO   VARCHAR2(5);
        V_CODIGO   NUMBER;
        V_MENSAGEM VARCHAR2(2000);
        V_TEXTO    VARCHAR2(4000);
    BEGIN
        IF NVL(V_POSICAO, 0) = 0 THEN
            RETURN P_MENSAGEM;
        END IF;
        V_NUMERO := SUBSTR(P_MENSAGEM, V_POSICAO + 4, 5);
        IF NVL(TRANSLATE(V_NUMERO, '0123456789', '0000000000'), '-') <> '00000' THEN
            RETURN P_MENSAGEM;
        END IF;
        V_CODIGO := TO_NUMBER(V_NUMERO);
        BEGIN
            SELECT MENSAGEM INTO V_MENSAGEM FROM VORTA.MENSAGEM_ERRO WHERE CODIGO_ERRO = V_CODIGO;
            RETURN V_MENSAGEM;
        EXCEPTION
            WHEN NO_DATA_FOUND THEN
                NULL;
        END;
        IF V_CODIGO BETWEEN 20000 AND 20999 THEN
            -- "ORA-20001: text" up to the end of its line.
            V_TEXTO := LTRIM(SUBSTR(P_MENSAGEM, V_POSICAO + 10));
            IF INSTR(V_TEXTO, CHR(10)) > 0 THEN
                V_TEXTO := SUBSTR(V_TEXTO, 1, INSTR(V_TEXTO, CHR(10)) - 1);
            END IF;
            RETURN NVL(RTRIM(V_TEXTO, CHR(13) || ' '), P_MENSAGEM);
        END IF;
        RETURN P_MENSAGEM;
    END MENSAGEM_ERRO;
END PKG_ERRO;
/
