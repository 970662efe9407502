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
