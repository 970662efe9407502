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
-- value is written as a literal ('''DD/MM/YYYY''') and is kept without its quotes.
CREATE OR REPLACE FUNCTION vorta_ora.set_nls(p_name text, p_value text) RETURNS void
    LANGUAGE sql
    AS $$
    SELECT pg_catalog.set_config('vorta_nls.' || pg_catalog.lower(p_name),
                                 CASE WHEN p_value LIKE '''%''' AND pg_catalog.length(p_value) >= 2
                                      THEN pg_catalog.replace(pg_catalog.substr(p_value, 2, pg_catalog.length(p_value) - 2), '''''', '''')
                                      ELSE p_value END,
                                 false)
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

-- TO_CHAR(number): the shortest text of the number, without a zero before the point (.5, -.5).
CREATE OR REPLACE FUNCTION vorta_ora.to_char(p_number numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT CASE WHEN t LIKE '0.%' THEN pg_catalog.substr(t, 2)
                WHEN t LIKE '-0.%' THEN '-' || pg_catalog.substr(t, 3)
                ELSE t END
      FROM (SELECT pg_catalog.trim_scale(p_number)::text AS t) s
$$;

-- TO_NUMBER(text): the text read under NLS_NUMERIC_CHARACTERS, whose first character is the decimal one (the
-- other, the group separator, is no part of a number read without a format); blanks around it are allowed.
CREATE OR REPLACE FUNCTION vorta_ora.to_number(p_text text) RETURNS numeric
    LANGUAGE plpgsql STABLE STRICT
    AS $$
DECLARE
    v_decimal text := pg_catalog.substr(coalesce(NULLIF(pg_catalog.current_setting('vorta_nls.nls_numeric_characters', true), ''),
                                                 '.,'), 1, 1);
    v_text    text := pg_catalog.btrim(p_text, ' ');
BEGIN
    IF v_decimal <> '.' THEN
        IF pg_catalog.strpos(v_text, '.') > 0 THEN
            RAISE EXCEPTION 'ORA-01722: invalid number';
        END IF;
        v_text := pg_catalog.replace(v_text, v_decimal, '.');
    END IF;
    IF v_text !~ '^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$' THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END IF;
    RETURN v_text::numeric;
END
$$;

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

-- TO_DATE(text, format): a date with its time of day.
CREATE OR REPLACE FUNCTION vorta_ora.to_date(p_text text, p_format text) RETURNS timestamp
    LANGUAGE sql STABLE STRICT
    AS $$ SELECT pg_catalog.to_timestamp(p_text, p_format)::timestamp(0) $$;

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
