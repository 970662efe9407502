-- The Oracle dialect's support objects on a PostgreSQL server, in the schema vorta_ora, which every
-- connection of the suite puts on its search path ahead of pg_catalog. Plain PostgreSQL, run as the
-- database's owner before the suite's own scripts.

CREATE SCHEMA IF NOT EXISTS vorta_ora;

-- SYS.DUAL: one row, one column.
CREATE OR REPLACE VIEW vorta_ora.dual AS SELECT 'X'::varchar(1) AS dummy;

-- SYSDATE: the server's date and time to the second, fixed for the whole statement as Oracle's is.
CREATE OR REPLACE FUNCTION vorta_ora.sysdate() RETURNS timestamp
    LANGUAGE sql STABLE PARALLEL SAFE
    AS $$ SELECT pg_catalog.date_trunc('second', pg_catalog.statement_timestamp())::timestamp $$;

-- Date arithmetic in days, as Oracle's DATE does it: date + n, n + date, date - n, date - date.
CREATE OR REPLACE FUNCTION vorta_ora.date_plus_days(timestamp, numeric) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT $1 OPERATOR(pg_catalog.+) pg_catalog.make_interval(secs => ($2 OPERATOR(pg_catalog.*) 86400)::float8) $$;

CREATE OR REPLACE FUNCTION vorta_ora.days_plus_date(numeric, timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT vorta_ora.date_plus_days($2, $1) $$;

CREATE OR REPLACE FUNCTION vorta_ora.date_minus_days(timestamp, numeric) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT vorta_ora.date_plus_days($1, OPERATOR(pg_catalog.-) $2) $$;

CREATE OR REPLACE FUNCTION vorta_ora.date_minus_date(timestamp, timestamp) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT EXTRACT(epoch FROM $1 OPERATOR(pg_catalog.-) $2) OPERATOR(pg_catalog./) 86400 $$;

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_operator o JOIN pg_catalog.pg_namespace n ON n.oid = o.oprnamespace
                    WHERE n.nspname = 'vorta_ora' AND o.oprname = '+') THEN
        CREATE OPERATOR vorta_ora.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = vorta_ora.date_plus_days);
        CREATE OPERATOR vorta_ora.+ (LEFTARG = numeric, RIGHTARG = timestamp, FUNCTION = vorta_ora.days_plus_date);
        CREATE OPERATOR vorta_ora.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = vorta_ora.date_minus_days);
        CREATE OPERATOR vorta_ora.- (LEFTARG = timestamp, RIGHTARG = timestamp, FUNCTION = vorta_ora.date_minus_date);
    END IF;
END
$$;

GRANT USAGE ON SCHEMA vorta_ora TO PUBLIC;
GRANT SELECT ON vorta_ora.dual TO PUBLIC;

-- Makes the database's owner the owner of a catalogue table of the dialect.
CREATE OR REPLACE FUNCTION vorta_ora.give_to_database_owner(p_table regclass) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    EXECUTE pg_catalog.format('ALTER TABLE %s OWNER TO %I', p_table,
                              (SELECT pg_catalog.pg_get_userbyid(datdba) FROM pg_catalog.pg_database
                                WHERE datname = pg_catalog.current_database()));
END
$$;

-- Global temporary tables: Oracle shares their definition and keeps each session's rows apart. The database
-- keeps each one's statements here (its CREATE TEMP TABLE, then its indexes); every session makes its own
-- table from them when it connects (open_temporary_tables), under the name pg_temp.schema$table.
CREATE TABLE IF NOT EXISTS vorta_ora.temporary_table (
    table_name     text PRIMARY KEY, -- SCHEMA.TABLE, as Oracle names it
    temporary_name text NOT NULL,    -- pg_temp.schema$table
    definition     text[] NOT NULL
);
-- The database's owner (who makes the suite's objects) defines them; every session reads them.
SELECT vorta_ora.give_to_database_owner('vorta_ora.temporary_table');
GRANT SELECT ON vorta_ora.temporary_table TO PUBLIC;

CREATE OR REPLACE FUNCTION vorta_ora.open_temporary_tables() RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    statement text;
BEGIN
    FOR statement IN SELECT unnest(definition) FROM vorta_ora.temporary_table ORDER BY table_name LOOP
        EXECUTE statement;
    END LOOP;
END
$$;

CREATE OR REPLACE FUNCTION vorta_ora.create_temporary_table(p_name text, p_temporary_name text, p_definition text)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    -- Another global temporary table, or a table of the database, of that name (folded as Oracle folds it);
    -- without a schema, any table the name finds.
    IF EXISTS (SELECT 1 FROM vorta_ora.temporary_table WHERE table_name = p_name)
       OR (pg_catalog.strpos(p_name, '.') = 0
           AND pg_catalog.to_regclass(pg_catalog.quote_ident(
                   CASE WHEN p_name = pg_catalog.upper(p_name) THEN pg_catalog.lower(p_name) ELSE p_name END))
               IS NOT NULL)
       OR EXISTS (SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
                   WHERE c.relpersistence = 'p'
                     AND n.nspname OPERATOR(pg_catalog.||) '.' OPERATOR(pg_catalog.||) c.relname
                         = CASE WHEN p_name = pg_catalog.upper(p_name) THEN pg_catalog.lower(p_name) ELSE p_name END)
    THEN
        RAISE EXCEPTION 'ORA-00955: name is already used by an existing object';
    END IF;
    INSERT INTO vorta_ora.temporary_table (table_name, temporary_name, definition)
        VALUES (p_name, p_temporary_name, ARRAY[p_definition]);
    EXECUTE p_definition;
END
$$;

CREATE OR REPLACE FUNCTION vorta_ora.add_temporary_index(p_name text, p_definition text) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE vorta_ora.temporary_table SET definition = definition || p_definition WHERE table_name = p_name;
    EXECUTE p_definition;
END
$$;

CREATE OR REPLACE FUNCTION vorta_ora.drop_temporary_table(p_name text) RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_temporary_name text;
BEGIN
    DELETE FROM vorta_ora.temporary_table WHERE table_name = p_name RETURNING temporary_name INTO v_temporary_name;
    EXECUTE 'DROP TABLE IF EXISTS ' || v_temporary_name;
END
$$;

-- PL/SQL units on the server: their PL/SQL text, by owner, name and type ('PROCEDURE', 'FUNCTION', 'PACKAGE',
-- 'PACKAGE BODY'), from which a package body is written with the variables its package declares.
CREATE TABLE IF NOT EXISTS vorta_ora.plsql_source (
    owner  text NOT NULL,
    name   text NOT NULL,
    type   text NOT NULL,
    source text NOT NULL,
    PRIMARY KEY (owner, name, type)
);
SELECT vorta_ora.give_to_database_owner('vorta_ora.plsql_source');
GRANT SELECT ON vorta_ora.plsql_source TO PUBLIC;

-- RAISE_APPLICATION_ERROR(-20000 .. -20999, text): the error under SQLSTATE VAnnn, in Oracle's words.
CREATE OR REPLACE FUNCTION vorta_ora.raise_application_error(p_code numeric, p_message text) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF p_code IS NULL OR p_code NOT BETWEEN -20999 AND -20000 OR p_code <> pg_catalog.trunc(p_code) THEN
        RAISE EXCEPTION USING ERRCODE = 'VA999',
            MESSAGE = 'ORA-21000: error number argument to raise_application_error of ' ||
                      coalesce(p_code::text, 'NULL') || ' is out of range';
    END IF;
    RAISE EXCEPTION USING ERRCODE = 'VA' || pg_catalog.lpad((-p_code - 20000)::text, 3, '0'),
        MESSAGE = 'ORA-' || (-p_code)::text || ': ' || coalesce(p_message, '');
END
$$;

-- SQLCODE in a handler: 1 for a user-defined exception (state VUnnn), else Oracle's number of an ORA- error
-- in the error's text (100 for ORA-01403), else of the server's own error that stands for an Oracle one (its
-- SQLSTATE), else 1.
CREATE OR REPLACE FUNCTION vorta_ora.sqlcode(p_state text, p_message text) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN p_state LIKE 'VU%' THEN 1
                WHEN m = '01403' THEN 100
                WHEN m IS NOT NULL THEN -(m::numeric)
                ELSE CASE p_state WHEN 'P0002' THEN 100
                                  WHEN 'P0003' THEN -1422
                                  WHEN '22012' THEN -1476
                                  WHEN '23505' THEN -1
                                  WHEN '23502' THEN -1400
                                  WHEN '20000' THEN -6592
                                  ELSE 1 END END
      FROM (SELECT pg_catalog.substring(p_message, 'ORA-([0-9]{5})') AS m) s
$$;

-- SQLERRM in a handler: the error's text in Oracle's words, for the server's own errors that stand for
-- Oracle's predefined exceptions too.
CREATE OR REPLACE FUNCTION vorta_ora.sqlerrm(p_state text, p_message text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN p_state LIKE 'VU%' THEN 'User-Defined Exception'
                WHEN p_message ~ '^ORA-[0-9]{5}' THEN p_message
                WHEN p_state = 'P0002' THEN 'ORA-01403: no data found'
                WHEN p_state = 'P0003' THEN 'ORA-01422: exact fetch returns more than requested number of rows'
                WHEN p_state = '22012' THEN 'ORA-01476: divisor is equal to zero'
                WHEN p_state = '20000' THEN 'ORA-06592: CASE not found while executing CASE statement'
                ELSE p_message END
$$;

-- ALTER SESSION SET NLS_x and DBMS_SESSION.SET_NLS: the session's setting vorta_nls.nls_x. DBMS_SESSION's
-- value is written as a literal ('''DD/MM/YYYY''') and is kept without its quotes. A value is refused when it
-- is set, as Oracle refuses it: a date format model it cannot read (ORA-01821), numeric characters that are not
-- two different characters other than digits, + - < >, a language without month names here, a currency symbol
-- of more than ten characters (ORA-12702); a parameter of no such name is ORA-02248.
CREATE OR REPLACE FUNCTION vorta_ora.set_nls(p_name text, p_value text) RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_name  text := pg_catalog.lower(pg_catalog.btrim(p_name));
    v_value text := CASE WHEN p_value LIKE '''%''' AND pg_catalog.length(p_value) >= 2
                         THEN pg_catalog.replace(pg_catalog.substr(p_value, 2, pg_catalog.length(p_value) - 2), '''''', '''')
                         ELSE p_value END;
BEGIN
    IF v_name NOT IN ('nls_date_format', 'nls_numeric_characters', 'nls_date_language', 'nls_language',
                      'nls_currency', 'nls_dual_currency', 'nls_iso_currency') THEN
        RAISE EXCEPTION 'ORA-02248: invalid option for ALTER SESSION';
    END IF;
    IF v_name = 'nls_date_format' THEN
        PERFORM vorta_ora.ora_date_format(v_value);
    ELSIF (v_name = 'nls_numeric_characters'
           AND (pg_catalog.length(v_value) IS DISTINCT FROM 2
                OR pg_catalog.substr(v_value, 1, 1) = pg_catalog.substr(v_value, 2, 1)
                OR v_value ~ '[0-9+<>-]'))
       OR (v_name IN ('nls_date_language', 'nls_language')
           AND coalesce(pg_catalog.upper(pg_catalog.btrim(v_value)), '') <> ALL
               (ARRAY['AMERICAN', 'ENGLISH', 'BRAZILIAN PORTUGUESE', 'PORTUGUESE']))
       OR (v_name IN ('nls_currency', 'nls_dual_currency')
           AND coalesce(pg_catalog.length(v_value), 0) NOT BETWEEN 1 AND 10) THEN
        RAISE EXCEPTION 'ORA-12702: invalid NLS parameter string used in SQL function';
    END IF;
    PERFORM pg_catalog.set_config('vorta_nls.' || v_name, v_value, false);
END
$$;

-- Oracle functions that PostgreSQL lacks or answers otherwise, as the suite's program units call them.

-- INSTR(text, pattern [, start [, occurrence]]): the position of the occurrence-th match from start (from the
-- end when start is negative), 0 when there is none.
CREATE OR REPLACE FUNCTION vorta_ora.instr(p_text text, p_pattern text, p_start numeric DEFAULT 1,
                                           p_occurrence numeric DEFAULT 1) RETURNS numeric
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
    v_position integer;
    v_found    integer := 0;
    v_at       integer;
BEGIN
    IF p_text IS NULL OR p_pattern IS NULL OR p_start IS NULL OR p_occurrence IS NULL THEN
        RETURN NULL;
    END IF;
    IF p_start > 0 THEN
        v_position := p_start;
        LOOP
            v_at := pg_catalog.strpos(pg_catalog.substr(p_text, v_position), p_pattern);
            IF v_at = 0 THEN
                RETURN 0;
            END IF;
            v_position := v_position + v_at - 1;
            v_found := v_found + 1;
            IF v_found >= p_occurrence THEN
                RETURN v_position;
            END IF;
            v_position := v_position + 1;
        END LOOP;
    END IF;
    v_position := pg_catalog.length(p_text) + p_start::integer + 1;
    WHILE v_position >= 1 LOOP
        IF pg_catalog.substr(p_text, v_position, pg_catalog.length(p_pattern)) = p_pattern THEN
            v_found := v_found + 1;
            IF v_found >= p_occurrence THEN
                RETURN v_position;
            END IF;
        END IF;
        v_position := v_position - 1;
    END LOOP;
    RETURN 0;
END
$$;

-- The session's decimal character: the first of NLS_NUMERIC_CHARACTERS ('.' unless set).
CREATE OR REPLACE FUNCTION vorta_ora.nls_decimal() RETURNS text
    LANGUAGE sql STABLE PARALLEL SAFE
    AS $$
    SELECT pg_catalog.substr(coalesce(NULLIF(pg_catalog.current_setting('vorta_nls.nls_numeric_characters', true), ''),
                                      '.,'), 1, 1)
$$;

-- The session's NLS_DATE_FORMAT (DD/MM/YYYY unless set).
CREATE OR REPLACE FUNCTION vorta_ora.nls_date_format() RETURNS text
    LANGUAGE sql STABLE PARALLEL SAFE
    AS $$ SELECT coalesce(NULLIF(pg_catalog.current_setting('vorta_nls.nls_date_format', true), ''), 'DD/MM/YYYY') $$;

-- TO_CHAR(number): the shortest text of the number, without a zero before the point (.5, -.5), its decimal
-- character that of NLS_NUMERIC_CHARACTERS. One for each kind of number.
-- Each of these that reads the NLS settings is one expression, not STRICT (a NULL gives NULL all the same), so
-- that the server writes it into the statement that calls it: a concatenation in a list calls it for every row,
-- and a call of its own costs several times the conversion.
-- A number written without decimals (a code, a key, a count: a column of scale 0) has no decimal character to
-- write: its text is the server's own, without reading the settings, at a fifth of the cost.
CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_number numeric) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE WHEN pg_catalog.scale(p_number) = 0 THEN p_number::text
                ELSE pg_catalog.translate(
                         CASE WHEN p_number > 0 AND p_number < 1
                                  THEN pg_catalog.substr(pg_catalog.trim_scale(p_number)::text, 2)
                              WHEN p_number < 0 AND p_number > -1
                                  THEN '-' || pg_catalog.substr(pg_catalog.trim_scale(p_number)::text, 3)
                              ELSE pg_catalog.trim_scale(p_number)::text END,
                         '.', vorta_ora.nls_decimal()) END
$$;

CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_number integer) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT p_number::text $$;

CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_number bigint) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT p_number::text $$;

CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_number double precision) RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT vorta_ora.to_char(p_number::numeric) $$;

-- TO_CHAR(date): the date in NLS_DATE_FORMAT, as the server's own TO_CHAR writes that model (in which RR and
-- RRRR, which it lacks, write the year as YY and YYYY do; month and day names are English).
CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_date timestamp) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT pg_catalog.to_char(p_date, pg_catalog.regexp_replace(pg_catalog.regexp_replace(vorta_ora.nls_date_format(),
                                                                                          'RRRR', 'YYYY', 'gi'),
                                                                'RR', 'YY', 'gi'))
$$;

-- TO_CHAR of a timestamp with its time zone, and of a row's address (CTID, which stands for ROWID): the server's
-- own text of it.
CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_timestamp timestamptz) RETURNS text
    LANGUAGE sql STABLE STRICT
    AS $$ SELECT p_timestamp::text $$;

CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_row tid) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT p_row::text $$;

-- The number a text is under NLS_NUMERIC_CHARACTERS, whose first character is the decimal one (the other, the
-- group separator, is no part of a number read without a format); blanks around it are allowed. NULL when
-- the text is no number.
CREATE OR REPLACE FUNCTION vorta_ora.ora_read_number(p_text text) RETURNS numeric
    LANGUAGE plpgsql STABLE STRICT
    AS $$
DECLARE
    v_decimal text := vorta_ora.nls_decimal();
    v_text    text := pg_catalog.btrim(p_text, ' ');
BEGIN
    IF v_decimal <> '.' THEN
        IF pg_catalog.strpos(v_text, '.') > 0 THEN
            RETURN NULL;
        END IF;
        v_text := pg_catalog.replace(v_text, v_decimal, '.');
    END IF;
    IF v_text !~ '^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$' THEN
        RETURN NULL;
    END IF;
    RETURN v_text::numeric;
END
$$;

-- TO_NUMBER(text): the text read under NLS_NUMERIC_CHARACTERS; ORA-01722 when it is no number.
CREATE OR REPLACE FUNCTION vorta_ora.to_number(p_text text) RETURNS numeric
    LANGUAGE plpgsql STABLE STRICT
    AS $$
DECLARE
    v_number numeric := vorta_ora.ora_read_number(p_text);
BEGIN
    IF v_number IS NULL THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END IF;
    RETURN v_number;
END
$$;

-- A value bound as an operand of + - * /: text is read as TO_NUMBER reads it (ORA-01722 when it is no number); a
-- number or a date stays as it is.
CREATE OR REPLACE FUNCTION vorta_ora.ora_number_operand(p_value text) RETURNS numeric
    LANGUAGE sql STABLE STRICT
    AS $$ SELECT vorta_ora.to_number(p_value) $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_operand(p_value numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_operand(p_value timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

-- A value assigned to a PL/SQL NUMBER variable: text is read as TO_NUMBER reads it, and is refused as PL/SQL
-- refuses it (ORA-06502, which VALUE_ERROR catches) when it is no number; a number stays as it is.
CREATE OR REPLACE FUNCTION vorta_ora.ora_number_value(p_value text) RETURNS numeric
    LANGUAGE plpgsql STABLE STRICT
    AS $$
DECLARE
    v_number numeric := vorta_ora.ora_read_number(p_value);
BEGIN
    IF v_number IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = '22P02',
            MESSAGE = 'ORA-06502: PL/SQL: numeric or value error: character to number conversion error';
    END IF;
    RETURN v_number;
END
$$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_value(p_value numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_value(p_value integer) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_value(p_value bigint) RETURNS bigint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_value(p_value double precision) RETURNS double precision
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

-- A value on its way into a NUMBER(precision, scale) column, which rounds it and checks its precision: text is
-- read as TO_NUMBER reads it, a number of any kind stays as it is.
CREATE OR REPLACE FUNCTION vorta_ora.ora_number_column(p_value text, p_precision numeric, p_scale numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
    AS $$ SELECT vorta_ora.to_number(p_value) $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_column(p_value numeric, p_precision numeric, p_scale numeric)
    RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_column(p_value bigint, p_precision numeric, p_scale numeric)
    RETURNS bigint
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_column(p_value integer, p_precision numeric, p_scale numeric)
    RETURNS integer
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_number_column(p_value double precision, p_precision numeric,
                                                       p_scale numeric) RETURNS double precision
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT p_value $$;

-- Whether an element of a date format model (see ora_date_format) is no number: a literal, FM, FX, or a name
-- (of a month, a day, AM or PM).
CREATE OR REPLACE FUNCTION vorta_ora.ora_date_name_element(p_element text) RETURNS boolean
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$
    SELECT pg_catalog.left(p_element, 1) IN ('"', '-')
        OR p_element IN ('FM', 'FX', 'MON', 'MONTH', 'RM', 'DY', 'DAY', 'AM', 'PM', 'A.M.', 'P.M.')
$$;

-- The elements of a date format model as TO_DATE reads them, in order: a keyword in upper case ('DD', 'MON',
-- 'HH24', 'FM', 'FX'...), quoted text as '"' and the text, a run of other characters as '-' and the run.
-- ORA-01821 when the model is none.
CREATE OR REPLACE FUNCTION vorta_ora.ora_date_format(p_model text) RETURNS text[]
    LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
    AS $$
DECLARE
    -- Longest first, so that MONTH wins over MON and HH24 over HH.
    c_keywords CONSTANT text[] := ARRAY['SSSSS', 'IYYY', 'Y,YYY', 'MONTH', 'A.M.', 'P.M.', 'YYYY', 'RRRR', 'HH24',
                                        'HH12', 'YYY', 'IYY', 'SCC', 'MON', 'DDD', 'DAY', 'YY', 'IY', 'IW', 'WW',
                                        'CC', 'RR', 'MM', 'MI', 'RM', 'DD', 'DY', 'HH', 'SS', 'AM', 'PM', 'FM',
                                        'FX', 'Y', 'D', 'J', 'Q', 'I', 'W'];
    v_elements text[] := '{}';
    v_at       integer := 1;
    v_c        text;
    v_close    integer;
    v_keyword  text;
    v_found    text;
BEGIN
    WHILE v_at <= pg_catalog.length(p_model) LOOP
        v_c := pg_catalog.substr(p_model, v_at, 1);
        IF v_c = '"' THEN
            v_close := pg_catalog.strpos(pg_catalog.substr(p_model, v_at + 1), '"');
            IF v_close = 0 THEN
                RAISE EXCEPTION 'ORA-01821: date format not recognized';
            END IF;
            v_elements := v_elements || ('"' || pg_catalog.substr(p_model, v_at + 1, v_close - 1));
            v_at := v_at + v_close + 1;
        ELSIF v_c !~ '^[A-Za-z0-9]$' THEN
            IF pg_catalog.cardinality(v_elements) > 0
               AND pg_catalog.left(v_elements[pg_catalog.cardinality(v_elements)], 1) = '-' THEN
                v_elements[pg_catalog.cardinality(v_elements)] := v_elements[pg_catalog.cardinality(v_elements)] || v_c;
            ELSE
                v_elements := v_elements || ('-' || v_c);
            END IF;
            v_at := v_at + 1;
        ELSE
            v_found := NULL;
            FOREACH v_keyword IN ARRAY c_keywords LOOP
                IF pg_catalog.upper(pg_catalog.substr(p_model, v_at, pg_catalog.length(v_keyword))) = v_keyword THEN
                    v_found := v_keyword;
                    EXIT;
                END IF;
            END LOOP;
            IF v_found IS NULL THEN
                RAISE EXCEPTION 'ORA-01821: date format not recognized';
            END IF;
            v_elements := v_elements || v_found;
            v_at := v_at + pg_catalog.length(v_found);
            -- A number element may end in TH or SP (3RD, THREE), which reading ignores.
            IF NOT vorta_ora.ora_date_name_element(v_found) THEN
                FOREACH v_keyword IN ARRAY ARRAY['SPTH', 'THSP', 'SP', 'TH'] LOOP
                    IF pg_catalog.upper(pg_catalog.substr(p_model, v_at, pg_catalog.length(v_keyword))) = v_keyword THEN
                        v_at := v_at + pg_catalog.length(v_keyword);
                        EXIT;
                    END IF;
                END LOOP;
            END IF;
        END IF;
    END LOOP;
    RETURN v_elements;
END
$$;

-- The digits of a number element of a date, up to p_width of them at p_at; ORA-01858 when there is none, and
-- under FX (p_exact) ORA-01862 when there are fewer.
CREATE OR REPLACE FUNCTION vorta_ora.ora_date_digits(p_text text, p_at integer, p_width integer, p_exact boolean)
    RETURNS text
    LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
    AS $$
DECLARE
    v_digits text := pg_catalog.substring(pg_catalog.substr(p_text, p_at, p_width), '^[0-9]+');
BEGIN
    IF v_digits IS NULL THEN
        RAISE EXCEPTION 'ORA-01858: a non-numeric character was found where a numeric was expected';
    END IF;
    IF p_exact AND pg_catalog.length(v_digits) <> p_width THEN
        RAISE EXCEPTION 'ORA-01862: the numeric value does not match the length of the format item';
    END IF;
    RETURN v_digits;
END
$$;

-- The position (from 1) of the longest of p_names that p_text has at p_at, in any letter case; NULL for none.
CREATE OR REPLACE FUNCTION vorta_ora.ora_date_name(p_text text, p_at integer, p_names text[]) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$
    SELECT n FROM pg_catalog.unnest(p_names) WITH ORDINALITY AS names(name, n)
     WHERE pg_catalog.upper(pg_catalog.substr(p_text, p_at, pg_catalog.length(name))) = name
     ORDER BY pg_catalog.length(name) DESC, n
     LIMIT 1
$$;

-- TO_DATE(text, format): the text read against an Oracle date format model, element by element, with Oracle's
-- errors. Punctuation and blanks in the text stand for the model's punctuation (and may be left out) unless
-- under FX; fields the text lacks take the current year and month, the first day and midnight. Month and day
-- names are those of NLS_DATE_LANGUAGE (AMERICAN or BRAZILIAN PORTUGUESE).
CREATE OR REPLACE FUNCTION vorta_ora.ora_read_date(p_text text, p_model text) RETURNS timestamp
    LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE
    AS $$
DECLARE
    v_format    text[] := vorta_ora.ora_date_format(p_model);
    v_language  text := pg_catalog.upper(pg_catalog.btrim(coalesce(
                            NULLIF(pg_catalog.current_setting('vorta_nls.nls_date_language', true), ''),
                            NULLIF(pg_catalog.current_setting('vorta_nls.nls_language', true), ''), 'AMERICAN')));
    v_portuguese boolean := v_language IN ('BRAZILIAN PORTUGUESE', 'PORTUGUESE');
    v_months    text[] := CASE WHEN v_portuguese
                               THEN ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO',
                                          'AGOSTO', 'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO']
                               ELSE ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY',
                                          'AUGUST', 'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER'] END;
    v_short_months text[] := CASE WHEN v_portuguese
                                  THEN ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET',
                                             'OUT', 'NOV', 'DEZ']
                                  ELSE ARRAY['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP',
                                             'OCT', 'NOV', 'DEC'] END;
    v_days      text[] := CASE WHEN v_portuguese
                               THEN ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA',
                                          'QUINTA-FEIRA', 'SEXTA-FEIRA', 'SÁBADO']
                               ELSE ARRAY['SUNDAY', 'MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY',
                                          'SATURDAY'] END;
    v_short_days text[] := CASE WHEN v_portuguese
                                THEN ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB']
                                ELSE ARRAY['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'] END;
    v_today     timestamp := vorta_ora.sysdate();
    v_length    integer := pg_catalog.length(p_text);
    v_at        integer := 1;
    v_fill      boolean := false;
    v_exact     boolean := false;
    v_seen      text[] := '{}';
    v_element   text;
    v_category  text;
    v_k         integer;
    v_c         text;
    v_digits    text;
    v_value     integer;
    v_name      integer;
    v_names     text[];
    v_this_year integer := EXTRACT(year FROM vorta_ora.sysdate())::integer;
    v_year      integer;
    v_month     integer;
    v_day       integer;
    v_day_of_year integer;
    v_julian    integer;
    v_hour12    integer;
    v_hour24    integer;
    v_minute    integer;
    v_second    integer;
    v_second_of_day integer;
    v_afternoon boolean;
    v_hour      integer := 0;
    v_date      date;
BEGIN
    FOREACH v_element IN ARRAY v_format LOOP
        v_category := CASE WHEN v_element IN ('YYYY', 'YYY', 'YY', 'Y', 'Y,YYY', 'RRRR', 'RR') THEN 'year'
                           WHEN v_element IN ('MM', 'MON', 'MONTH', 'RM') THEN 'month'
                           WHEN v_element IN ('D', 'DY', 'DAY') THEN 'weekday'
                           WHEN v_element IN ('HH', 'HH12', 'HH24') THEN 'hour'
                           WHEN v_element IN ('AM', 'PM', 'A.M.', 'P.M.') THEN 'meridian'
                           WHEN v_element IN ('IYYY', 'IYY', 'IY', 'I') THEN 'iso year'
                           WHEN v_element IN ('CC', 'SCC') THEN 'century'
                           WHEN v_element IN ('DD', 'DDD', 'J', 'MI', 'SS', 'SSSSS', 'Q', 'IW', 'WW', 'W')
                               THEN v_element END;
        IF v_category = ANY (v_seen) THEN
            RAISE EXCEPTION 'ORA-01810: format code appears twice';
        END IF;
        v_seen := v_seen || v_category;
    END LOOP;

    FOR v_k IN 1 .. coalesce(pg_catalog.cardinality(v_format), 0) LOOP
        v_element := v_format[v_k];
        IF v_element = 'FM' THEN
            v_fill := NOT v_fill;
            CONTINUE;
        ELSIF v_element = 'FX' THEN
            v_exact := true;
            CONTINUE;
        END IF;
        IF NOT v_exact THEN
            WHILE pg_catalog.substr(p_text, v_at, 1) IN (' ', E'\t') LOOP
                v_at := v_at + 1;
            END LOOP;
        END IF;
        EXIT WHEN v_at > v_length; -- the rest of the model takes its defaults

        IF pg_catalog.left(v_element, 1) = '"' OR (pg_catalog.left(v_element, 1) = '-' AND v_exact) THEN
            -- Quoted text, or punctuation under FX: exactly as written.
            IF pg_catalog.upper(pg_catalog.substr(p_text, v_at, pg_catalog.length(v_element) - 1))
               <> pg_catalog.upper(pg_catalog.substr(v_element, 2)) THEN
                RAISE EXCEPTION 'ORA-01861: literal does not match format string';
            END IF;
            v_at := v_at + pg_catalog.length(v_element) - 1;
            CONTINUE;
        ELSIF pg_catalog.left(v_element, 1) = '-' THEN
            -- Any run of punctuation and blanks; a letter in its place is wrong unless a name or quoted text
            -- comes next (01JAN2024 for DD-MON-YYYY).
            WHILE v_at <= v_length AND pg_catalog.substr(p_text, v_at, 1) !~ '^[[:alnum:]]$' LOOP
                v_at := v_at + 1;
            END LOOP;
            IF v_at <= v_length AND pg_catalog.substr(p_text, v_at, 1) !~ '^[0-9]$'
               AND v_k < pg_catalog.cardinality(v_format)
               AND NOT vorta_ora.ora_date_name_element(v_format[v_k + 1]) THEN
                RAISE EXCEPTION 'ORA-01861: literal does not match format string';
            END IF;
            CONTINUE;
        END IF;

        IF NOT vorta_ora.ora_date_name_element(v_element) THEN
            v_digits := vorta_ora.ora_date_digits(p_text, v_at,
                                                  CASE v_element WHEN 'YYY' THEN 3 WHEN 'YY' THEN 2 WHEN 'RR' THEN 4
                                                                 WHEN 'Y' THEN 1 WHEN 'Y,YYY' THEN 1 WHEN 'D' THEN 1
                                                                 WHEN 'DDD' THEN 3 WHEN 'J' THEN 7
                                                                 WHEN 'SSSSS' THEN 5 WHEN 'YYYY' THEN 4
                                                                 WHEN 'RRRR' THEN 4 ELSE 2 END,
                                                  v_exact AND NOT v_fill AND v_element <> 'RR');
            v_at := v_at + pg_catalog.length(v_digits);
            v_value := v_digits::integer;
        END IF;

        CASE
        WHEN v_element IN ('YYYY', 'YYY', 'YY', 'Y', 'RRRR', 'RR') THEN
            v_year := CASE v_element
                      WHEN 'YYY' THEN v_this_year / 1000 * 1000 + v_value
                      WHEN 'YY' THEN v_this_year / 100 * 100 + v_value
                      WHEN 'Y' THEN v_this_year / 10 * 10 + v_value
                      WHEN 'YYYY' THEN v_value
                      ELSE CASE WHEN pg_catalog.length(v_digits) > 2 THEN v_value
                                WHEN v_value < 50 AND v_this_year % 100 < 50 THEN v_this_year / 100 * 100 + v_value
                                WHEN v_value < 50 THEN v_this_year / 100 * 100 + 100 + v_value
                                WHEN v_this_year % 100 < 50 THEN v_this_year / 100 * 100 - 100 + v_value
                                ELSE v_this_year / 100 * 100 + v_value END END;
        WHEN v_element = 'Y,YYY' THEN
            IF pg_catalog.substr(p_text, v_at, 1) = ',' THEN
                v_at := v_at + 1;
            END IF;
            IF pg_catalog.substr(p_text, v_at, 1) ~ '^[0-9]$' THEN
                v_digits := vorta_ora.ora_date_digits(p_text, v_at, 3, v_exact AND NOT v_fill);
                v_at := v_at + pg_catalog.length(v_digits);
                v_value := v_value * (10 ^ pg_catalog.length(v_digits))::integer + v_digits::integer;
            END IF;
            v_year := v_value;
        WHEN v_element = 'MM' THEN
            IF v_value NOT BETWEEN 1 AND 12 THEN
                RAISE EXCEPTION 'ORA-01843: not a valid month';
            END IF;
            v_month := v_value;
        WHEN v_element IN ('MON', 'MONTH', 'RM', 'DY', 'DAY') THEN
            -- A month or a day by its name or its abbreviation (or a month in Roman numerals).
            v_names := CASE WHEN v_element = 'RM' THEN ARRAY['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX',
                                                             'X', 'XI', 'XII']
                            WHEN v_element IN ('MON', 'MONTH') THEN v_months ELSE v_days END;
            v_name := vorta_ora.ora_date_name(p_text, v_at, v_names);
            IF v_name IS NULL AND v_element <> 'RM' THEN
                v_names := CASE WHEN v_element IN ('MON', 'MONTH') THEN v_short_months ELSE v_short_days END;
                v_name := vorta_ora.ora_date_name(p_text, v_at, v_names);
            END IF;
            IF v_name IS NULL AND v_element IN ('DY', 'DAY') THEN
                RAISE EXCEPTION 'ORA-01846: not a valid day of the week';
            ELSIF v_name IS NULL THEN
                RAISE EXCEPTION 'ORA-01843: not a valid month';
            END IF;
            v_at := v_at + pg_catalog.length(v_names[v_name]);
            IF v_element IN ('MON', 'MONTH', 'RM') THEN
                v_month := v_name;
            END IF;
        WHEN v_element = 'DD' THEN
            IF v_value NOT BETWEEN 1 AND 31 THEN
                RAISE EXCEPTION 'ORA-01847: day of month must be between 1 and last day of month';
            END IF;
            v_day := v_value;
        WHEN v_element = 'D' THEN
            IF v_value NOT BETWEEN 1 AND 7 THEN
                RAISE EXCEPTION 'ORA-01846: not a valid day of the week';
            END IF;
        WHEN v_element = 'DDD' THEN
            v_day_of_year := v_value;
        WHEN v_element = 'J' THEN
            IF v_value NOT BETWEEN 1 AND 5373484 THEN
                RAISE EXCEPTION 'ORA-01854: julian date must be between 1 and 5373484';
            END IF;
            v_julian := v_value;
        WHEN v_element IN ('HH', 'HH12') THEN
            IF v_value NOT BETWEEN 1 AND 12 THEN
                RAISE EXCEPTION 'ORA-01849: hour must be between 1 and 12';
            END IF;
            v_hour12 := v_value;
        WHEN v_element = 'HH24' THEN
            IF v_value > 23 THEN
                RAISE EXCEPTION 'ORA-01850: hour must be between 0 and 23';
            END IF;
            v_hour24 := v_value;
        WHEN v_element = 'MI' THEN
            IF v_value > 59 THEN
                RAISE EXCEPTION 'ORA-01851: minutes must be between 0 and 59';
            END IF;
            v_minute := v_value;
        WHEN v_element = 'SS' THEN
            IF v_value > 59 THEN
                RAISE EXCEPTION 'ORA-01852: seconds must be between 0 and 59';
            END IF;
            v_second := v_value;
        WHEN v_element = 'SSSSS' THEN
            IF v_value > 86399 THEN
                RAISE EXCEPTION 'ORA-01853: seconds in day must be between 0 and 86399';
            END IF;
            v_second_of_day := v_value;
        WHEN v_element IN ('AM', 'PM', 'A.M.', 'P.M.') THEN
            v_c := pg_catalog.upper(pg_catalog.substr(p_text, v_at, 4));
            IF v_c LIKE 'A.M.%' OR v_c LIKE 'P.M.%' THEN
                v_at := v_at + 4;
            ELSIF v_c LIKE 'AM%' OR v_c LIKE 'PM%' THEN
                v_at := v_at + 2;
            ELSE
                RAISE EXCEPTION 'ORA-01855: AM/A.M. or PM/P.M. required';
            END IF;
            v_afternoon := pg_catalog.left(v_c, 1) = 'P';
        ELSE
            RAISE EXCEPTION 'ORA-01820: format code cannot appear in date input format';
        END CASE;
    END LOOP;
    WHILE pg_catalog.substr(p_text, v_at, 1) IN (' ', E'\t') LOOP
        v_at := v_at + 1;
    END LOOP;
    IF v_at <= v_length THEN
        RAISE EXCEPTION 'ORA-01830: date format picture ends before converting entire input string';
    END IF;

    v_year := coalesce(v_year, v_this_year);
    v_month := coalesce(v_month, EXTRACT(month FROM v_today)::integer);
    v_day := coalesce(v_day, 1);
    IF v_year NOT BETWEEN 1 AND 9999 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    IF v_julian IS NOT NULL THEN
        v_date := DATE '1899-12-30' + (v_julian - 2415019);
        v_year := EXTRACT(year FROM v_date)::integer;
        v_month := EXTRACT(month FROM v_date)::integer;
        v_day := EXTRACT(day FROM v_date)::integer;
    END IF;
    IF v_day_of_year IS NOT NULL THEN
        IF v_day_of_year NOT BETWEEN 1 AND EXTRACT(doy FROM pg_catalog.make_date(v_year, 12, 31))::integer THEN
            RAISE EXCEPTION 'ORA-01848: day of year must be between 1 and 365 (366 for leap year)';
        END IF;
        v_date := pg_catalog.make_date(v_year, 1, 1) + (v_day_of_year - 1);
        v_month := EXTRACT(month FROM v_date)::integer;
        v_day := EXTRACT(day FROM v_date)::integer;
    END IF;
    IF v_day > EXTRACT(day FROM pg_catalog.make_date(v_year, v_month, 1) + interval '1 month' - interval '1 day') THEN
        RAISE EXCEPTION 'ORA-01839: date not valid for month specified';
    END IF;
    IF v_hour12 IS NOT NULL THEN
        v_hour := v_hour12 % 12 + CASE WHEN coalesce(v_afternoon, false) THEN 12 ELSE 0 END;
    ELSIF v_hour24 IS NOT NULL THEN
        v_hour := v_hour24;
    ELSIF v_second_of_day IS NOT NULL THEN
        v_hour := v_second_of_day / 3600;
        v_minute := v_second_of_day / 60 % 60;
        v_second := v_second_of_day % 60;
    END IF;
    RETURN pg_catalog.make_timestamp(v_year, v_month, v_day, v_hour, coalesce(v_minute, 0), coalesce(v_second, 0));
END
$$;

-- TO_DATE(text [, format]): the text read against the format, NLS_DATE_FORMAT by default; a date stays itself.
CREATE OR REPLACE FUNCTION vorta_ora.to_date(p_text text, p_format text) RETURNS timestamp
    LANGUAGE sql STABLE STRICT
    AS $$ SELECT vorta_ora.ora_read_date(p_text, p_format) $$;

CREATE OR REPLACE FUNCTION vorta_ora.to_date(p_text text) RETURNS timestamp
    LANGUAGE sql STABLE STRICT
    AS $$ SELECT vorta_ora.ora_read_date(p_text, vorta_ora.nls_date_format()) $$;

CREATE OR REPLACE FUNCTION vorta_ora.to_date(p_date timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT p_date $$;

-- A value on its way into a DATE column: text is read with NLS_DATE_FORMAT, a date or a timestamp stays itself
-- (to the second, as the column keeps it), and a number is refused as Oracle refuses it.
CREATE OR REPLACE FUNCTION vorta_ora.ora_date_column(p_value text) RETURNS timestamp
    LANGUAGE sql STABLE
    AS $$ SELECT vorta_ora.ora_read_date(p_value, vorta_ora.nls_date_format()) $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_date_column(p_value timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_date_column(p_value timestamptz) RETURNS timestamp
    LANGUAGE sql STABLE PARALLEL SAFE
    AS $$ SELECT pg_catalog.date_trunc('second', p_value::timestamp) $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_date_column(p_value date) RETURNS timestamp
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT p_value::timestamp $$;

CREATE OR REPLACE FUNCTION vorta_ora.ora_date_column(p_value numeric) RETURNS timestamp
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
    IF p_value IS NULL THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'ORA-00932: inconsistent datatypes: expected DATE got NUMBER';
END
$$;

-- REPLACE(text, search): the text without search.
CREATE OR REPLACE FUNCTION vorta_ora.replace(p_text text, p_search text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN p_search IS NULL THEN p_text ELSE pg_catalog.replace(p_text, p_search, '') END $$;

-- SUBSTR(text, start [, length]) with numbers of any kind: start 0 is 1, a negative start counts from the end;
-- an empty result is NULL.
CREATE OR REPLACE FUNCTION vorta_ora.substr(p_text text, p_start numeric, p_length numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT CASE WHEN s < 1 OR p_length < 1 THEN NULL
                ELSE NULLIF(pg_catalog.substr(p_text, s, pg_catalog.trunc(p_length)::integer), '') END
      FROM (SELECT CASE WHEN pg_catalog.trunc(p_start) > 0 THEN pg_catalog.trunc(p_start)::integer
                        WHEN pg_catalog.trunc(p_start) = 0 THEN 1
                        ELSE pg_catalog.length(p_text) + pg_catalog.trunc(p_start)::integer + 1 END AS s) x
$$;

CREATE OR REPLACE FUNCTION vorta_ora.substr(p_text text, p_start numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT vorta_ora.substr(p_text, p_start, pg_catalog.length(p_text)::numeric) $$;

-- LPAD, RPAD and CHR with numbers of any kind.
CREATE OR REPLACE FUNCTION vorta_ora.lpad(p_text text, p_length numeric, p_fill text DEFAULT ' ') RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT NULLIF(pg_catalog.lpad(p_text, pg_catalog.trunc(p_length)::integer, p_fill), '') $$;

CREATE OR REPLACE FUNCTION vorta_ora.rpad(p_text text, p_length numeric, p_fill text DEFAULT ' ') RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT NULLIF(pg_catalog.rpad(p_text, pg_catalog.trunc(p_length)::integer, p_fill), '') $$;

CREATE OR REPLACE FUNCTION vorta_ora.chr(p_code numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT pg_catalog.chr(pg_catalog.trunc(p_code)::integer) $$;

-- TRUNC(date [, format]): the date cut to the start of its day, or of the unit the format names (year, quarter,
-- month, ISO week, hour, minute).
CREATE OR REPLACE FUNCTION vorta_ora.trunc(p_date timestamp, p_format text DEFAULT 'DD') RETURNS timestamp
    LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
    AS $$
BEGIN
    CASE pg_catalog.upper(pg_catalog.btrim(p_format))
    WHEN 'DD', 'DDD', 'J' THEN RETURN pg_catalog.date_trunc('day', p_date);
    WHEN 'MM', 'MON', 'MONTH', 'RM' THEN RETURN pg_catalog.date_trunc('month', p_date);
    WHEN 'YYYY', 'SYYYY', 'YYY', 'YY', 'Y', 'YEAR', 'SYEAR' THEN RETURN pg_catalog.date_trunc('year', p_date);
    WHEN 'Q' THEN RETURN pg_catalog.date_trunc('quarter', p_date);
    WHEN 'IW' THEN RETURN pg_catalog.date_trunc('week', p_date);
    WHEN 'HH', 'HH12', 'HH24' THEN RETURN pg_catalog.date_trunc('hour', p_date);
    WHEN 'MI' THEN RETURN pg_catalog.date_trunc('minute', p_date);
    ELSE RAISE EXCEPTION 'ORA-01898: too many precision specifiers';
    END CASE;
END
$$;

-- MOD(m, n): the remainder of m divided by n with the sign of m; m itself when n is 0. One for each of
-- PostgreSQL's own, which it hides.
CREATE OR REPLACE FUNCTION vorta_ora.mod(p_m numeric, p_n numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT CASE WHEN p_n = 0 THEN p_m ELSE pg_catalog.mod(p_m, p_n) END $$;

CREATE OR REPLACE FUNCTION vorta_ora.mod(p_m integer, p_n integer) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT CASE WHEN p_n = 0 THEN p_m ELSE pg_catalog.mod(p_m, p_n) END $$;

CREATE OR REPLACE FUNCTION vorta_ora.mod(p_m bigint, p_n bigint) RETURNS bigint
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT CASE WHEN p_n = 0 THEN p_m ELSE pg_catalog.mod(p_m, p_n) END $$;

-- TO_CHAR(text): the text itself.
CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_text text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT p_text $$;

-- TRIM(LEADING | TRAILING | BOTH character FROM source) as ora_trim_from(mode, character, source), mode 'L',
-- 'T' or 'B': the character is exactly one (ORA-30001).
CREATE OR REPLACE FUNCTION vorta_ora.ora_trim_from(p_mode text, p_character text, p_source text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
    AS $$
BEGIN
    IF p_character IS NULL OR p_source IS NULL THEN
        RETURN NULL;
    END IF;
    IF pg_catalog.length(p_character) <> 1 THEN
        RAISE EXCEPTION 'ORA-30001: trim set should have only one character';
    END IF;
    RETURN NULLIF(CASE p_mode WHEN 'L' THEN pg_catalog.ltrim(p_source, p_character)
                              WHEN 'T' THEN pg_catalog.rtrim(p_source, p_character)
                              ELSE pg_catalog.btrim(p_source, p_character) END, '');
END
$$;

-- How many rows a query keeps under ROWNUM op n, given that it keeps p_rows already (NULL: all; the result too).
-- ROWNUM counts the rows that passed: ROWNUM > 1 or ROWNUM = 2 keeps none.
CREATE OR REPLACE FUNCTION vorta_ora.ora_rownum_limit(p_op text, p_n numeric, p_rows bigint) RETURNS bigint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$
    SELECT CASE WHEN p_rows IS NULL THEN r WHEN r IS NULL THEN p_rows ELSE LEAST(p_rows, r) END
      FROM (SELECT CASE WHEN p_n IS NULL THEN 0
                        WHEN p_op = '<' THEN GREATEST(0, pg_catalog.ceil(p_n) - 1)::bigint
                        WHEN p_op = '<=' THEN GREATEST(0, pg_catalog.floor(p_n))::bigint
                        WHEN p_op = '=' THEN CASE WHEN p_n = 1 THEN 1 ELSE 0 END
                        WHEN p_op = '>' THEN CASE WHEN p_n < 1 THEN NULL ELSE 0 END
                        WHEN p_op = '>=' THEN CASE WHEN p_n <= 1 THEN NULL ELSE 0 END
                        WHEN p_n >= 1 AND p_n = pg_catalog.floor(p_n) THEN p_n::bigint - 1
                        ELSE NULL END AS r) s
$$;

-- CONNECT BY: 1 while a row is no ancestor of itself along the path of its ancestors' row ids ('/id/id/');
-- when it is, 0 under NOCYCLE, else ORA-01436.
CREATE OR REPLACE FUNCTION vorta_ora.ora_connect_by_loop(p_path text, p_row tid, p_nocycle integer) RETURNS integer
    LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
    AS $$
BEGIN
    IF pg_catalog.strpos(p_path, '/' || p_row::text || '/') = 0 THEN
        RETURN 1;
    END IF;
    IF p_nocycle <> 0 THEN
        RETURN 0;
    END IF;
    RAISE EXCEPTION 'ORA-01436: CONNECT BY loop in user data';
END
$$;

-- CONNECT BY: true while the tree is within its depth limit, past it ORA-30009.
CREATE OR REPLACE FUNCTION vorta_ora.ora_connect_by_depth(p_level integer) RETURNS boolean
    LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
    AS $$
BEGIN
    IF p_level >= 1000000 THEN
        RAISE EXCEPTION 'ORA-30009: Not enough memory for CONNECT BY operation';
    END IF;
    RETURN true;
END
$$;

-- LISTAGG (DISTINCT value, delimiter): the values, sorted and without repeats, as TO_CHAR writes them, joined by
-- the delimiter; NULLs left out, NULL for none.
CREATE OR REPLACE FUNCTION vorta_ora.ora_list(p_values anyarray, p_delimiter text) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$
    SELECT pg_catalog.string_agg(vorta_ora.to_char(v), p_delimiter ORDER BY k)
      FROM pg_catalog.unnest(p_values) WITH ORDINALITY AS u(v, k)
$$;
