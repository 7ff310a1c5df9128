#!/usr/bin/env node
// Serves the browser build's site: node web/serve.js SITE [PORT] [HOST]
// (make web-run). Every answer carries the cross-origin isolation headers the
// program's threads need; .wasm, .data, the manifest and the rest get their
// types; files are sent gzip-compressed to browsers that accept it (kept
// compressed in memory after the first request). HOST 0.0.0.0 lets a phone on
// the same network open it (see README).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const os = require('os');

const root = path.resolve(process.argv[2] || 'build/web/site');
const port = Number(process.argv[3] || 8080);
const host = process.argv[4] || '127.0.0.1';
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.css': 'text/css',
};
const gzipped = new Map();  // path -> {mtimeMs, body}

const server = http.createServer((req, res) => {
  const headers = {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cross-Origin-Resource-Policy': 'same-origin',
    'Cache-Control': 'no-cache',
  };
  let url;
  try { url = decodeURIComponent(new URL(req.url, 'http://x').pathname); } catch { url = null; }
  const file = url === null ? null : path.join(root, url.endsWith('/') ? url + 'index.html' : url);
  if (!file || !file.startsWith(root + path.sep) || (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(400, headers).end();
    return;
  }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) {
      res.writeHead(404, { ...headers, 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    headers['Content-Type'] = types[path.extname(file)] || 'application/octet-stream';
    headers['Vary'] = 'Accept-Encoding';
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    if (!gzip) {
      headers['Content-Length'] = st.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end(); else fs.createReadStream(file).pipe(res);
      return;
    }
    const send = (body) => {
      headers['Content-Encoding'] = 'gzip';
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    };
    const hit = gzipped.get(file);
    if (hit && hit.mtimeMs === st.mtimeMs) { send(hit.body); return; }
    fs.readFile(file, (readErr, raw) => {
      if (readErr) { res.writeHead(500, headers).end(); return; }
      zlib.gzip(raw, { level: 6 }, (zipErr, body) => {
        if (zipErr) { res.writeHead(500, headers).end(); return; }
        gzipped.set(file, { mtimeMs: st.mtimeMs, body });
        send(body);
      });
    });
  });
});

server.listen(port, host, () => {
  const { port: bound } = server.address();
  console.log(`Velumbra: serving ${root}`);
  console.log(`  open http://localhost:${bound}/ on this machine`);
  if (host === '0.0.0.0') {
    for (const list of Object.values(os.networkInterfaces()))
      for (const a of list || [])
        if (a.family === 'IPv4' && !a.internal) console.log(`  or http://${a.address}:${bound}/ from a phone on the same network`);
  }
  if (process.send) process.send({ port: bound });
});
