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

-- Global temporary tables: Oracle shares their definition and keeps each session's rows apart. The database
-- keeps each one's statements here (its CREATE TEMP TABLE, then its indexes); every session makes its own
-- table from them when it connects (open_temporary_tables), under the name pg_temp.schema$table.
CREATE TABLE IF NOT EXISTS vorta_ora.temporary_table (
    table_name     text PRIMARY KEY, -- SCHEMA.TABLE, as Oracle names it
    temporary_name text NOT NULL,    -- pg_temp.schema$table
    definition     text[] NOT NULL
);
-- The database's owner (who makes the suite's objects) defines them; every session reads them.
DO $$
BEGIN
    EXECUTE pg_catalog.format('ALTER TABLE vorta_ora.temporary_table OWNER TO %I',
                              (SELECT pg_catalog.pg_get_userbyid(datdba) FROM pg_catalog.pg_database
                                WHERE datname = pg_catalog.current_database()));
END
$$;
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
    IF EXISTS (SELECT 1 FROM vorta_ora.temporary_table WHERE table_name = p_name) THEN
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
