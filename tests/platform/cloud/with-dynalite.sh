#!/usr/bin/env bash
# with-dynalite.sh BUILD COMMAND...: runs the command with a DynamoDB on loopback, its tables created and seeded.
# The tests find it in VANTOR_TEST_DYNAMODB, and are skipped without it.
set -euo pipefail
build=$1
dynalite=$build/../dynalite
[[ -d $dynalite/node_modules/dynalite ]] || npm install --loglevel error --ignore-scripts --prefix "$dynalite" dynalite@4

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
node "$dynalite/node_modules/.bin/dynalite" --host 127.0.0.1 --port "$port" --createTableMs 0 >/dev/null &
trap "kill $!" EXIT
for _ in {1..100}; do
    (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

export VANTOR_TEST_DYNAMODB=http://127.0.0.1:$port AWS_ACCESS_KEY_ID=test AWS_SECRET_ACCESS_KEY=test
AWS_ENDPOINT_URL=$VANTOR_TEST_DYNAMODB "$build/vantor-tables"
"${@:2}"
